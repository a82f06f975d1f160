#pragma once
// db_scheme_view.h: TfrmDBScheme, the picture of a folder's tables: each table a
// titled list of its fields, indexed fields marked, shared names underlined,
// the relations of a database container drawn as lines between fields. The
// user narrows it to the tables with given field names, zooms, and saves it as
// PNG or SVG.
#include "tools/db_scheme.h"

#include <QDialog>
#include <QListWidget>
#include <QPolygon>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QStatusBar;

namespace dorvak::tools {

class SchemeCanvas;

/// A table's field list, with the counts of the table it shows.
class TQvListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TQvListBox(QWidget* parent = nullptr);
    quint32 FRecordCount = 0;
    QStringList FIndexes;       // tag names, lower case
    QStringList FIndexedFields; // fields the tags' keys use
    /// The name of an entry: its first 10 characters without trailing blanks.
    static QString entryName(const QString& entry);
};

class TfrmDBScheme : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDBScheme(QWidget* parent = nullptr);
    ~TfrmDBScheme() override;

    /// Puts a folder into edDir and loads it.
    void setFolder(const QString& folder);
    /// Loads the folder of edDir (nothing when it is empty).
    void LoadFolder();
    /// Shows only the tables with a field named in edFilter.
    void ApplyFilter();
    /// Sets the zoom (1.0 = 100 %) and lays the picture out again.
    void setZoom(double zoom);
    double zoom() const { return m_zoom; }
    /// Saves the picture: SVG for a name ending in .svg, else a raster image by extension.
    bool savePicture(const QString& fileName);

    const DbScheme& scheme() const { return m_scheme; }
    /// Lines drawn, as pairs of end points in canvas coordinates.
    const std::vector<std::pair<QPoint, QPoint>>& FPoints() const { return m_points; }
    const std::vector<int>& FLineWidth() const { return m_widths; }
    QStringList FRelations;
    QStringList FLinks;
    QStringList FFilter;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class SchemeCanvas;
    friend class SchemeEntryDelegate;
    void layoutTables();
    void computeLines();
    QPolygon routeLine(QPoint from, QPoint to, const SchemeRelation& relation, int lineNo) const;
    void selectField(const QString& name);
    void addToFilter(const QString& name);
    void showTotals(bool filtered);
    QString svgText() const;

    DbScheme m_scheme;
    double m_zoom = 1.0;
    QLineEdit* edDir = nullptr;
    QLineEdit* edFilter = nullptr;
    QPushButton* btBrowse = nullptr;
    QPushButton* btRefresh = nullptr;
    QPushButton* btFilter = nullptr;
    QPushButton* btZoomIn = nullptr;
    QPushButton* btZoomOut = nullptr;
    QPushButton* btSave = nullptr;
    QScrollArea* SB = nullptr;
    SchemeCanvas* imBG = nullptr;
    QStatusBar* m_status = nullptr;
    QLabel* m_panel0 = nullptr;
    QLabel* m_panel1 = nullptr;
    std::vector<QLabel*> m_labels;
    std::vector<TQvListBox*> m_lists;
    std::vector<std::pair<QPoint, QPoint>> m_points;
    std::vector<int> m_widths;
    std::vector<QPolygon> m_paths;     // per line: the way it is drawn
    std::vector<QString> m_lineFields; // per line: the field name at its ends (for the click rule)
};

} // namespace dorvak::tools
