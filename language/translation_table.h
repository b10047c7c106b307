#pragma once
// A window's translation table: for each translated property of a component
// one text per language (1 Portuguese, 2 Spanish, 3 English). Applying a
// language sets every listed property that has a text in that language; an
// empty text leaves the property as it is.

#include <QString>
#include <QWidget>

#include <vector>

namespace korva {

class LanguageDispatcher;

struct TranslationRow {
    QString component; // objectName; empty or the window's own name: the window
    QString property;  // "Caption" or "Hint"
    QString portuguese;
    QString spanish;
    QString english;
};

class TranslationTable {
public:
    void add(const TranslationRow& row) { rows_.push_back(row); }
    void add(const std::vector<TranslationRow>& rows) { rows_.insert(rows_.end(), rows.begin(), rows.end()); }
    const std::vector<TranslationRow>& rows() const { return rows_; }

    void apply(QWidget* window, int language) const;
    // Applies the dispatcher's language now and whenever it changes, while
    // the window lives.
    void follow(QWidget* window, LanguageDispatcher& dispatcher) const;

private:
    std::vector<TranslationRow> rows_;
};

} // namespace korva
