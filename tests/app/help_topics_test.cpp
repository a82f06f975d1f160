// help_topics_test.cpp: every help topic the program can open has its page.
//
// Topics are numbers spread over the sources: the commands' .helpTopic, the
// "helpTopic" property of windows and message boxes, HelpTopic constants and
// the last argument of MessageDlgHelp, showHelp and showTopic. The sources are
// read now, so a topic added anywhere under src/ without its page
// (docs/help/topic_<n>.html) fails here, whoever adds it.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QString>

#include <map>
#include <set>

namespace {

const QString SourceDir = QStringLiteral(DORVAK_SOURCE_DIR);

QString readText(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

/// The text between the parenthesis at `open` and its partner, or empty when it is not closed.
QString parenthesised(const QString& text, qsizetype open)
{
    int depth = 0;
    for (qsizetype i = open; i < text.size(); ++i) {
        if (text[i] == u'(')
            ++depth;
        else if (text[i] == u')' && --depth == 0)
            return text.mid(open + 1, i - open - 1);
    }
    return {};
}

/// The last argument of a call's argument text (commas inside parentheses do not split).
QString lastArgument(const QString& arguments)
{
    int depth = 0;
    for (qsizetype i = arguments.size() - 1; i >= 0; --i) {
        if (arguments[i] == u')')
            ++depth;
        else if (arguments[i] == u'(')
            --depth;
        else if (arguments[i] == u',' && depth == 0)
            return arguments.mid(i + 1).trimmed();
    }
    return arguments.trimmed();
}

/// Every topic number of one source file, each with where it was found.
void collectTopics(const QString& fileName, const QString& text, std::map<int, QString>& topics)
{
    auto add = [&](int topic, const QString& how) { topics.emplace(topic, fileName + QStringLiteral(": ") + how); };
    static const QRegularExpression literal(
        QStringLiteral(R"((\.helpTopic\s*=|"helpTopic"\s*,|\bHelpTopic\s*=)\s*(\d+))"));
    for (auto it = literal.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        add(match.captured(2).toInt(), match.captured(0));
    }
    // Calls whose last argument is the topic: a number, or a variable of the
    // same file whose initialiser lists the numbers it can be.
    static const QRegularExpression call(QStringLiteral(R"(\b(MessageDlgHelp|showHelp|showTopic)\s*\()"));
    static const QRegularExpression number(QStringLiteral(R"(^\d+$)"));
    static const QRegularExpression digits(QStringLiteral(R"(\b\d+\b)"));
    for (auto it = call.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        const QString argument = lastArgument(parenthesised(text, match.capturedEnd() - 1));
        if (number.match(argument).hasMatch()) {
            add(argument.toInt(), match.captured(1) + QStringLiteral("(..., ") + argument + u')');
        } else if (QRegularExpression::escape(argument) == argument && !argument.isEmpty()) {
            const QRegularExpression initialiser(QStringLiteral(R"(\b%1\s*=([^;]*);)").arg(argument));
            for (auto init = initialiser.globalMatch(text); init.hasNext();) {
                const QString expression = init.next().captured(1);
                for (auto d = digits.globalMatch(expression); d.hasNext();)
                    add(d.next().captured().toInt(), argument + QStringLiteral(" = ") + expression.simplified());
            }
        }
    }
}

std::map<int, QString> topicsOfTheCode()
{
    std::map<int, QString> topics;
    QDirIterator files(SourceDir + QStringLiteral("/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString fileName = files.next();
        collectTopics(fileName.mid(SourceDir.size() + 1), readText(fileName), topics);
    }
    return topics;
}

TEST(HelpTopics, TheScanFindsTopicsInEveryForm)
{
    std::map<int, QString> topics;
    collectTopics("sample.cpp", QStringLiteral(R"(
        {.name = "acX", .helpTopic = 7, .run = nullptr},
        dialog->setProperty("helpTopic", 8);
        static constexpr int HelpTopic = 9;
        MessageDlgHelp(tr("a, b"), QMessageBox::Critical, QMessageBox::Ok, 10);
        const int topic = repair == One ? 11
                        : 12;
        MessageDlgHelp(text, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, topic);
        showHelp(13);
        MessageDlgHelp(text, QMessageBox::Question, QMessageBox::Ok, Dialog::HelpTopic);
    )"),
                  topics);
    std::set<int> found;
    for (const auto& [topic, where] : topics)
        found.insert(topic);
    EXPECT_EQ(found, (std::set<int>{7, 8, 9, 10, 11, 12, 13}));
}

TEST(HelpTopics, EveryTopicUsedInTheCodeHasAPageWithContent)
{
    const std::map<int, QString> topics = topicsOfTheCode();
    // A scan that finds nothing would pass for the wrong reason: these are sure to be there.
    for (int known : {4, 56, 100})
        EXPECT_TRUE(topics.contains(known)) << "the scan missed topic " << known;

    static const QRegularExpression heading(QStringLiteral("<h1>[^<]+</h1>"));
    for (const auto& [topic, where] : topics) {
        const QString page = SourceDir + QStringLiteral("/docs/help/topic_%1.html").arg(topic);
        const QString html = readText(page);
        if (html.isEmpty()) {
            ADD_FAILURE() << "docs/help/topic_" << topic << ".html is missing; the topic is used in "
                          << where.toStdString();
            continue;
        }
        EXPECT_TRUE(heading.match(html).hasMatch()) << "topic_" << topic << ".html has no <h1> title";
        // What the window is for, its controls and an example take more than a few lines.
        static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
        const QString text = QString(html).remove(tag).simplified();
        EXPECT_GT(text.size(), 600) << "topic_" << topic << ".html says too little";
    }
}

} // namespace
