#pragma once
// The images of a PDF being written: each image of the document is one
// XObject, written when a page first shows it and shared by every page
// after (the statement's logo is on all of them).

#include "report_engine/pdf_objects.h"

#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

namespace korva::report::pdf {

class ImageResources {
public:
    explicit ImageResources(ObjectWriter& writer) : writer_(writer) {}

    // The resource number of image `index` of the document; `image` is
    // written when the index is new.
    int use(std::uint32_t index, const QImage& image);
    // /Im0 n 0 R ... for a resource dictionary.
    void appendResources(std::string& out) const;

private:
    int write(const QImage& image);

    ObjectWriter& writer_;
    std::vector<int> objects_; // by the document's image index; 0: not yet written
};

} // namespace korva::report::pdf
