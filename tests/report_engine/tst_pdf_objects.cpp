// The PDF object writer compresses and writes on a thread of its own: the
// cross-reference table must still point at every object as handed over,
// a sink that fails must fail the caller (at its next call or at finish)
// with the sink's own error, never a file reported whole, and a writer
// dropped halfway must stop without writing on.
#include "report_engine/pdf_objects.h"

#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>
#include <string>

using korva::report::ByteSink;
using korva::report::pdf::ObjectWriter;

namespace {

// Keeps what it is given; from its `failAt`-th write on it refuses.
class MemorySink : public ByteSink {
public:
    explicit MemorySink(int failAt = -1) : failAt_(failAt) {}
    void write(const char* data, std::size_t size) override
    {
        if (failAt_ >= 0 && writes_ >= failAt_)
            throw std::runtime_error("No space left on device");
        ++writes_;
        bytes += std::string(data, size);
    }
    std::string bytes;

private:
    int failAt_;
    int writes_ = 0;
};

// Objects, a stream among them, handed over out of their numbers' order.
void writeFile(ObjectWriter& pdf, int pages)
{
    const int catalog = pdf.reserve();
    const int info = pdf.reserve();
    for (int i = 0; i < pages; ++i) {
        const int content = pdf.reserve();
        pdf.stream(content, {}, std::string(20000, char('a' + i % 26)));
        const int page = pdf.reserve();
        pdf.object(page, "<< /Type /Page /Contents " + std::to_string(content) + " 0 R >>");
    }
    pdf.object(info, "<< /Producer (teste) >>");
    pdf.object(catalog, "<< /Type /Catalog >>");
    pdf.finish(catalog, info);
}

} // namespace

TEST(PdfObjects, TheTablePointsAtEveryObjectAsHandedOver)
{
    MemorySink sink;
    {
        ObjectWriter pdf(sink);
        writeFile(pdf, 50);
    }
    const std::string& file = sink.bytes;
    const std::size_t xref = file.rfind("xref\n0 ");
    ASSERT_NE(xref, std::string::npos);
    const std::size_t start = std::stoul(file.substr(file.rfind("startxref\n") + 10));
    EXPECT_EQ(start, xref);
    const std::regex entry("(\\d{10}) 00000 n ");
    int number = 0;
    for (auto it = std::sregex_iterator(file.begin() + long(xref), file.end(), entry); it != std::sregex_iterator();
         ++it) {
        ++number;
        const std::size_t offset = std::stoul((*it)[1]);
        ASSERT_EQ(file.compare(offset, std::to_string(number).size() + 7, std::to_string(number) + " 0 obj\n"), 0)
            << "object " << number;
    }
    EXPECT_EQ(number, 2 + 2 * 50);
    EXPECT_NE(file.find("/Filter /FlateDecode"), std::string::npos);
    EXPECT_EQ(file.compare(file.size() - 6, 6, "%%EOF\n"), 0);
}

// Each object is three writes or more: the failure comes at the start, in
// the middle or at the last object; the caller gets the sink's error.
TEST(PdfObjects, ASinkThatFailsFailsTheCaller)
{
    for (const int failAt : {1, 2, 40, 150, 300}) {
        SCOPED_TRACE(failAt);
        MemorySink sink(failAt);
        try {
            ObjectWriter pdf(sink);
            writeFile(pdf, 50);
            ADD_FAILURE() << "the file was reported whole";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "No space left on device");
        }
        EXPECT_EQ(sink.bytes.find("%%EOF"), std::string::npos);
    }
}

TEST(PdfObjects, AWriterDroppedHalfwayStops)
{
    MemorySink sink;
    {
        ObjectWriter pdf(sink);
        for (int i = 0; i < 20; ++i)
            pdf.stream(pdf.reserve(), {}, std::string(100000, 'x'));
    }
    EXPECT_EQ(sink.bytes.find("xref"), std::string::npos);
}
