/*
 * Writes a report or a finished document to disk as PDF. Both exports send a PDF writer's output
 * to a temporary file, finish the PDF and only then commit the file under its real name. An
 * exception on the way unwinds through the temporary file's destructor, which removes it.
 */
#include "report/pdf_device.h"

#include "report/byte_sink.h"
#include "report/display_list.h"
#include "report/generation.h"
#include "report/pdf_writer.h"
#include "report/report.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <utility>

#include <unistd.h>

namespace korva::report {

namespace {

// A file written under a temporary name beside its place; it takes its name
// only once complete, so that no reader ever sees half a file and an old
// file stays until the new one is whole.
class PartFile final : public ByteSink {
public:
    explicit PartFile(const QString& path) : path_(path), partial_(reserveBeside(path))
    {
        // The x flag makes the open fail if the name already exists, so another writer's file is
        // never overwritten.
        file_ = std::fopen(QFile::encodeName(partial_).constData(), "wbx");
        if (!file_)
            fail();
        std::setvbuf(file_, nullptr, _IOFBF, 1 << 20);
    }
    ~PartFile() override
    {
        // A file still open here was never committed, so its partial copy is discarded.
        if (file_) {
            std::fclose(file_);
            QFile::remove(partial_);
        }
    }

    void write(const char* data, std::size_t size) override
    {
        if (std::fwrite(data, 1, size, file_) != size)
            fail();
    }
    void commit()
    {
        // The data must reach the disk before the rename; otherwise a crash could leave the final
        // name on incomplete contents.
        if (std::fflush(file_) != 0 || ::fsync(fileno(file_)) != 0)
            fail();
        // Clearing the member first keeps the destructor from closing the file a second time.
        FILE* file = std::exchange(file_, nullptr);
        if (std::fclose(file) != 0 ||
            std::rename(QFile::encodeName(partial_).constData(), QFile::encodeName(path_).constData()) != 0) {
            // Removing the partial file may change errno, and the message has to report the
            // original error.
            const int error = errno;
            QFile::remove(partial_);
            errno = error;
            fail();
        }
    }

private:
    // Reads errno, so call it straight after the operation that failed.
    [[noreturn]] void fail() const
    {
        throw std::runtime_error("Não foi possível gravar o arquivo " + path_.toStdString() + ": " +
                                 std::strerror(errno));
    }
    static QString reserveBeside(const QString& path)
    {
        static std::atomic<int> serial{0};
        const QFileInfo target(path);
        // It sits in the target's own directory because a rename cannot cross file systems.
        // Process id and serial keep names apart: saida.pdf in process 4711 first gives
        // .saida.pdf.4711-0.part.
        return target.absoluteDir().filePath(QStringLiteral(".%1.%2-%3.part")
                                                 .arg(target.fileName())
                                                 .arg(QCoreApplication::applicationPid())
                                                 .arg(serial++));
    }

    QString path_;
    QString partial_;
    FILE* file_ = nullptr;
};

} // namespace

void exportPdf(Report& report, const QString& path, const std::function<void(int)>& progress)
{
    PartFile file(path);
    Generation generation(report, Generation::Keep::Nothing);
    PdfWriter pdf(file, *generation.document());
    // Each page goes to the PDF as it is produced, since the generation is told to keep none.
    // Progress receives the page's number after it was added.
    generation.setPageHandler([&](const Document&, const Page& page) {
        pdf.addPage(page);
        if (progress)
            progress(page.number());
    });
    generation.runToEnd();
    pdf.finish();
    file.commit();
}

void writePdf(const Document& document, const QString& path)
{
    // Declared before the PDF writer so that it is destroyed after it.
    PartFile file(path);
    PdfWriter pdf(file, document);
    for (int i = 0; i < document.pageCount(); ++i)
        pdf.addPage(*document.page(i));
    pdf.finish();
    file.commit();
}

} // namespace korva::report
