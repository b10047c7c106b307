#pragma once
// A PDF file written object by object onto a byte sink, in any order of
// object numbers: numbers are reserved first and the cross-reference table
// written at the end. Streams are compressed with Flate (libdeflate).
//
// The compression and the writing run on a thread of their own, in the
// order the objects were handed over, a few objects behind the caller (who
// goes on making the next page); an error of the sink is thrown to the
// caller at its next call, or at finish.

#include "report_engine/byte_sink.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

struct libdeflate_compressor;

namespace korva::report::pdf {

class ObjectWriter {
public:
    // Writes the file's header.
    explicit ObjectWriter(ByteSink& sink);
    // Stops the writing thread; what it had not written yet is dropped.
    ~ObjectWriter();
    ObjectWriter(const ObjectWriter&) = delete;
    ObjectWriter& operator=(const ObjectWriter&) = delete;

    [[nodiscard]] int reserve();
    // `number 0 obj body endobj`; throws std::logic_error for a number not
    // reserved or written twice.
    void object(int number, std::string_view body);
    // A stream of `data`, Flate-compressed; `entries` go into its
    // dictionary besides /Length and /Filter.
    void stream(int number, std::string_view entries, std::string_view data);
    // The cross-reference table and trailer; nothing can follow.
    void finish(int catalog, int info);

private:
    struct Job {
        int number = 0;
        bool isStream = false;
        std::string entries;
        std::string data;
    };

    void claim(int number);
    void hand(Job job);
    // Waits until every job handed over is written; rethrows the writer's error.
    void drain();
    void run();
    void write(const Job& job);
    void put(std::string_view bytes);

    ByteSink& sink_;
    std::vector<char> written_{1}; // by object number: handed over (the caller's)

    // The writing thread's own.
    std::uint64_t position_ = 0;
    std::vector<std::uint64_t> offsets_{0}; // by object number
    libdeflate_compressor* compressor_;
    std::vector<char> compressed_;
    std::string head_;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;
    bool busy_ = false; // a job taken and not yet written
    bool stopping_ = false;
    std::exception_ptr error_;
    std::thread writer_;
};

} // namespace korva::report::pdf
