#pragma once
// The pieces the statement window's panels are made of, placed at their
// pixel positions: captions, code edits, lookup buttons, name labels, memos.

#include <QString>

class QLabel;
class QPlainTextEdit;
class QToolButton;
class QWidget;

namespace korva {

class TNumEdit;

// Height of an edit line.
inline constexpr int kEditHeight = 21;

QLabel* captionLabel(QWidget* parent, const QString& text, int x, int y, int width = 92, bool alignRight = false);
// Right-aligned, no decimals, thousands separators when not focused.
TNumEdit* codeEdit(QWidget* parent, const QString& name, int x, int y, int width = 77, int decimals = 0);
// A 22 x 21 button that opens a lookup; it takes no focus.
QToolButton* lookupButton(QWidget* parent, const QString& name, int x, int y);
// Navy bold text beside a filter: the chosen record's description.
QLabel* nameLabel(QWidget* parent, const QString& name, const QString& text, int x, int y, int width);
// A multi-line box, one code a line, with its vertical scroll bar.
QPlainTextEdit* listBox(QWidget* parent, const QString& name, int x, int y, int width, int height);

} // namespace korva
