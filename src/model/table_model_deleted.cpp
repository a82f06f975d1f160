// table_model_deleted.cpp: TableModel's deleted-record set and the scan of the
// deletion flags that fills it.
//
// A background scan is prepared by open() and started by startCountingDeleted()
// (a table window calls it once it has painted) or by the first caller that
// needs the set. It runs on a QThread of its own over a descriptor of its own
// (scanDeletionFlags), with the record layout of the table already open. Its
// result comes back through the thread's finished signal, queued to the model's
// thread; a result of an earlier opening (the model was reopened or closed
// since) finds another scan in m_scan, or none, and is dropped. Whoever needs
// the set before the signal arrives waits for the thread and takes the result
// at once, under m_scanLock, so the set changes only once per scan.
#include "model/table_model.h"

#include "engine/dbf/table.h"

#include <QThread>

namespace dorvak::model {

struct TableModel::DeletedScan {
    std::filesystem::path file;
    RecordLayout layout;
    quint64 generation = 0;
    std::atomic<bool> cancelled{false};
    std::vector<uint32_t> result;
    std::unique_ptr<QThread> thread;
    bool started = false;

    ~DeletedScan()
    {
        // The thread reads the members above: it ends before they go.
        cancelled.store(true);
        if (thread)
            thread->wait();
    }
};

void TableModel::prepareDeletedScan()
{
    const dbf::Header& header = m_table->header();
    auto scan = std::make_shared<DeletedScan>();
    scan->file = m_table->path();
    scan->layout = {header.headerLength, header.recordLength, header.recordCount};
    scan->generation = m_openGeneration;
    DeletedScan* job = scan.get();
    scan->thread.reset(QThread::create([job] {
        try {
            job->result = scanDeletionFlags(job->file, job->layout, &job->cancelled);
        } catch (const std::exception&) {
            // The file was readable a moment ago; if it no longer is, no record is listed.
            job->result.clear();
        }
    }));
    scan->thread->setObjectName(QStringLiteral("deleted-record scan"));
    connect(
        scan->thread.get(), &QThread::finished, this,
        [this, generation = scan->generation] { deletedScanFinished(generation); }, Qt::QueuedConnection);

    // Readers on other threads stop looking at the set before it is emptied.
    m_deletedKnown.store(false, std::memory_order_release);
    m_deleted.clear();
    const std::lock_guard<std::mutex> lock(m_scanLock);
    m_scan = std::move(scan);
}

void TableModel::startCountingDeleted()
{
    const std::lock_guard<std::mutex> lock(m_scanLock);
    if (m_scan && !m_scan->started) {
        m_scan->started = true;
        m_scan->thread->start(QThread::LowPriority);
    }
}

void TableModel::stopDeletedScan()
{
    std::shared_ptr<DeletedScan> scan;
    {
        const std::lock_guard<std::mutex> lock(m_scanLock);
        scan.swap(m_scan);
    }
    // Dropping the last reference cancels the scan and waits for its thread.
}

void TableModel::adoptDeletedScan() const
{
    if (!m_scan->started) {
        m_scan->started = true;
        m_scan->thread->start();
    }
    m_scan->thread->wait();
    m_deleted.assign(std::move(m_scan->result));
    m_deletedKnown.store(true, std::memory_order_release);
}

void TableModel::finishDeletedScan() const
{
    if (isDeletedSetKnown())
        return;
    const std::lock_guard<std::mutex> lock(m_scanLock);
    if (!isDeletedSetKnown() && m_scan)
        adoptDeletedScan();
}

void TableModel::deletedScanFinished(quint64 generation)
{
    {
        const std::lock_guard<std::mutex> lock(m_scanLock);
        if (!m_scan || m_scan->generation != generation)
            return; // a scan of an earlier opening
        if (!isDeletedSetKnown())
            adoptDeletedScan();
        m_scan.reset();
    }
    Q_EMIT deletedRecordsCounted();
}

void TableModel::rescanDeleted()
{
    if (!m_table)
        return;
    stopDeletedScan();
    ++m_openGeneration;
    if (m_scanInBackground) {
        prepareDeletedScan();
        startCountingDeleted();
        return;
    }
    const dbf::Header& header = m_table->header();
    const RecordLayout layout{header.headerLength, header.recordLength, header.recordCount};
    m_deleted.assign(scanDeletionFlags(m_table->path(), layout));
    m_deletedKnown.store(true, std::memory_order_release);
}

DeletedRecords& TableModel::FDeletedRecords()
{
    finishDeletedScan();
    return m_deleted;
}

const DeletedRecords& TableModel::FDeletedRecords() const
{
    finishDeletedScan();
    return m_deleted;
}

bool TableModel::isDeletedRecord(uint32_t recordNumber) const
{
    if (isDeletedSetKnown())
        return m_deleted.contains(recordNumber);
    // While the set is being counted, the record says it itself.
    return m_table && recordNumber >= 1 && recordNumber <= m_recordTotal && m_table->isDeleted(recordNumber);
}

qint64 TableModel::deletedCount() const
{
    finishDeletedScan();
    return m_deleted.size();
}

} // namespace dorvak::model
