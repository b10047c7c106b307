/*
 * Passes numbered PDF objects through a bounded queue to one thread, which compresses them, writes
 * them to the sink and notes their byte offsets. The caller reserves a number, hands its object
 * over once and calls finish last. Queue, flags and error are shared under one mutex; offsets and
 * position belong to the thread until the queue is drained. A failed write ends the thread, and
 * the caller gets the error when it next hands over an object or drains.
 */
#include "report_engine/pdf_objects.h"

#include "report_engine/pdf_syntax.h"

#include <libdeflate.h>

#include <new>
#include <stdexcept>

namespace korva::report::pdf {

namespace {

// Fast: the statement's pages are mostly repeated operators and digits,
// which the fastest level already shrinks about fivefold.
constexpr int kCompressionLevel = 1;

} // namespace

// Objects handed over and not yet written, at most: the caller runs ahead
// of the writer by a page or two, and memory stays constant.
constexpr std::size_t kQueued = 8;

ObjectWriter::ObjectWriter(ByteSink& sink) : sink_(sink), compressor_(libdeflate_alloc_compressor(kCompressionLevel))
{
    if (!compressor_)
        throw std::bad_alloc();
    // Written before the thread starts, so that position_ has one user at a time. The bytes above
    // 127 tell transfer tools that the file is binary.
    put("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
    writer_ = std::thread([this] { run(); });
}

ObjectWriter::~ObjectWriter()
{
    {
        // Set under the lock: otherwise the thread could test the flag, miss the notification and
        // sleep on, and join would not return.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    changed_.notify_all();
    writer_.join();
    // Freed after the join, as a job in progress still uses the compressor.
    libdeflate_free_compressor(compressor_);
}

int ObjectWriter::reserve()
{
    // Slot 0 exists from the start, since PDF keeps object 0 for its free list; the first number
    // given out is 1.
    written_.push_back(0);
    return int(written_.size() - 1);
}

void ObjectWriter::claim(int number)
{
    if (number <= 0 || std::size_t(number) >= written_.size() || written_[std::size_t(number)] != 0)
        throw std::logic_error("PDF: objeto não reservado ou já gravado");
    // Marked at hand-over rather than at writing, so a second use is caught in the call that makes
    // it.
    written_[std::size_t(number)] = 1;
}

void ObjectWriter::hand(Job job)
{
    std::unique_lock lock(mutex_);
    // The error also ends the wait, as a thread that has stopped would make no more room.
    changed_.wait(lock, [this] { return jobs_.size() < kQueued || error_; });
    if (error_)
        std::rethrow_exception(error_);
    jobs_.push_back(std::move(job));
    changed_.notify_all();
}

void ObjectWriter::drain()
{
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: a job leaves it before it is written, and busy_ covers that
    // time.
    changed_.wait(lock, [this] { return (jobs_.empty() && !busy_) || error_; });
    if (error_)
        std::rethrow_exception(error_);
}

void ObjectWriter::run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return !jobs_.empty() || stopping_; });
        if (stopping_)
            return;
        // Taken and marked busy under the same lock, so drain cannot slip in between and find
        // everything idle. The lock is then released so the caller can queue more during the slow
        // part.
        const Job job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        changed_.notify_all();
        lock.unlock();
        std::exception_ptr error;
        try {
            write(job);
        } catch (...) {
            // An exception leaving the thread's function would end the program, so it is kept for
            // the caller.
            error = std::current_exception();
        }
        lock.lock();
        busy_ = false;
        if (error) {
            error_ = error;
            jobs_.clear();
        }
        changed_.notify_all();
        if (error_)
            return;
    }
}

void ObjectWriter::put(std::string_view bytes)
{
    sink_.write(bytes.data(), bytes.size());
    position_ += bytes.size();
}

void ObjectWriter::object(int number, std::string_view body)
{
    claim(number);
    // The body is copied because the caller may reuse its buffer before the thread gets here, as
    // PageContent does for each page.
    hand({number, false, {}, std::string(body)});
}

void ObjectWriter::stream(int number, std::string_view entries, std::string_view data)
{
    claim(number);
    hand({number, true, std::string(entries), std::string(data)});
}

void ObjectWriter::write(const Job& job)
{
    std::string_view body = job.data;
    if (job.isStream) {
        // Room for the worst case, so data that does not shrink fits too; libdeflate reports
        // failure as 0.
        compressed_.resize(libdeflate_zlib_compress_bound(compressor_, job.data.size()));
        const std::size_t size = libdeflate_zlib_compress(compressor_, job.data.data(), job.data.size(),
                                                          compressed_.data(), compressed_.size());
        if (size == 0)
            throw std::runtime_error("PDF: falha ao comprimir");
        body = std::string_view(compressed_.data(), size);
    }
    // Numbers come in any order: object 7 right after object 2 leaves zeros for 3 to 6 until they
    // arrive.
    if (offsets_.size() <= std::size_t(job.number))
        offsets_.resize(std::size_t(job.number) + 1, 0);
    // Taken before the head is put, because the table must point at the "7 0 obj" line itself.
    offsets_[std::size_t(job.number)] = position_;
    head_.clear();
    appendInteger(head_, job.number);
    head_ += " 0 obj\n";
    if (job.isStream) {
        head_ += "<< /Length ";
        appendInteger(head_, (long long)body.size());
        head_ += " /Filter /FlateDecode";
        if (!job.entries.empty()) {
            head_ += ' ';
            head_ += job.entries;
        }
        head_ += " >>\nstream\n";
    }
    put(head_);
    put(body);
    put(job.isStream ? "\nendstream\nendobj\n" : "\nendobj\n");
}

void ObjectWriter::finish(int catalog, int info)
{
    drain();
    // The writing thread is idle from here on: its figures are read as they stand.
    offsets_.resize(written_.size(), 0);
    // startxref must give the place where the table begins, so it is taken before anything more is
    // put.
    const std::uint64_t xref = position_;
    std::string out = "xref\n0 ";
    appendInteger(out, (long long)offsets_.size());
    out += "\n0000000000 65535 f \n";
    for (std::size_t i = 1; i < offsets_.size(); ++i) {
        if (written_[i] == 0)
            throw std::logic_error("PDF: objeto reservado e não gravado");
        // Table entries are exactly 20 bytes long. Digits are filled in from the right over the
        // zeros, so offset 1234 becomes 0000001234.
        char entry[] = "0000000000 00000 n \n";
        for (std::uint64_t v = offsets_[i], at = 9; v != 0; v /= 10, --at)
            entry[at] = char('0' + v % 10);
        out += entry;
    }
    out += "trailer\n<< /Size ";
    appendInteger(out, (long long)offsets_.size());
    out += " /Root ";
    appendInteger(out, catalog);
    out += " 0 R /Info ";
    appendInteger(out, info);
    out += " 0 R >>\nstartxref\n";
    appendInteger(out, (long long)xref);
    out += "\n%%EOF\n";
    put(out);
}

} // namespace korva::report::pdf
