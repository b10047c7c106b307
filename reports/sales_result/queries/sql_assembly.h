#pragma once
// Assembles a statement from SQL texts. Whole-line "--" comments are dropped;
// "{{name}}" is replaced by the fragment of that name, itself assembled;
// "{{name:arg}}" also replaces every "{{:}}" of that fragment by arg before
// its own fragments are assembled. Continuation lines of an inserted
// fragment are indented to the column where it was inserted.

#include <QString>

#include <functional>
#include <optional>

namespace korva {

class SqlAssembler {
public:
    // The text of a fragment, or nothing when there is no fragment of that name.
    using FragmentSource = std::function<std::optional<QString>(const QString& name)>;

    explicit SqlAssembler(FragmentSource source) : source_(std::move(source)) {}

    // Throws std::invalid_argument naming an unknown fragment, a malformed
    // "{{...}}" or a fragment that includes itself.
    [[nodiscard]] QString assemble(const QString& text) const;

private:
    QString expand(const QString& text, const QString& argument, QStringList& including) const;

    FragmentSource source_;
};

// The text without its whole-line "--" comments and without trailing blanks.
[[nodiscard]] QString withoutCommentLines(const QString& text);

} // namespace korva
