/*
 * Turns document images into PDF image objects, once each, and lists those written for a resource
 * dictionary. The table of object numbers is the state both steps share. The number in a name such
 * as /Im3 is the document's own index, so it does not depend on the order of writing.
 */
#include "report_engine/pdf_images.h"

#include "report_engine/pdf_syntax.h"

namespace korva::report::pdf {

int ImageResources::use(std::uint32_t index, const QImage& image)
{
    // Using index 4 first makes five entries; 0 can mark the unwritten ones because reserved
    // object numbers start at 1.
    if (index >= objects_.size())
        objects_.resize(index + 1, 0);
    if (objects_[index] == 0)
        objects_[index] = write(image);
    return int(index);
}

void ImageResources::appendResources(std::string& out) const
{
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        if (objects_[i] == 0)
            continue;
        out += "/Im";
        appendInteger(out, (long long)i);
        out += ' ';
        appendInteger(out, objects_[i]);
        out += " 0 R ";
    }
}

// RGB samples, and the alpha channel as a soft mask when the image has one.
int ImageResources::write(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    std::string entries = "/Type /XObject /Subtype /Image /Width ";
    appendInteger(entries, rgb.width());
    entries += " /Height ";
    appendInteger(entries, rgb.height());
    entries += " /BitsPerComponent 8";
    if (image.hasAlphaChannel()) {
        const QImage alpha = image.convertToFormat(QImage::Format_Alpha8);
        std::string samples;
        // Copied row by row because QImage pads scan lines to four bytes: a mask row of 5 pixels
        // takes 8 bytes in memory, and PDF wants just the 5.
        for (int y = 0; y < alpha.height(); ++y)
            samples.append(reinterpret_cast<const char*>(alpha.constScanLine(y)), std::size_t(alpha.width()));
        const int mask = writer_.reserve();
        // Copied before /SMask and the RGB colour space are added, neither of which belongs in the
        // mask.
        std::string maskEntries = entries + " /ColorSpace /DeviceGray";
        writer_.stream(mask, maskEntries, samples);
        entries += " /SMask ";
        appendInteger(entries, mask);
        entries += " 0 R";
    }
    entries += " /ColorSpace /DeviceRGB";
    std::string samples;
    samples.reserve(std::size_t(rgb.width()) * 3 * std::size_t(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y)
        samples.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), std::size_t(rgb.width()) * 3);
    const int object = writer_.reserve();
    writer_.stream(object, entries, samples);
    return object;
}

} // namespace korva::report::pdf
