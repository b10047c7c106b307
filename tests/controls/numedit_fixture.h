#pragma once

#include "controls/numedit.h"

#include <QLineEdit>
#include <QMap>
#include <QObject>
#include <QWidget>

#include <cstdint>

// A shown, active window holding the control under test (`edit`), a plain
// line edit after it (`next`) and a second numeric edit (`last`), in that
// tab order, with the focus events of each counted.
class NumEditWindow : public QObject {
    Q_OBJECT
public:
    NumEditWindow();
    ~NumEditWindow() override;

    // Shows and activates the window; false when the platform would not.
    [[nodiscard]] bool show();

    // Focuses `edit` and sets its text, caret and selection (selectionLength
    // 0: no selection, -1: all).
    void prepare(const QString& text, int caret, int selectionLength = 0);

    [[nodiscard]] int focusIns(QWidget* widget) const { return m_focusIns.value(widget); }
    [[nodiscard]] int focusOuts(QWidget* widget) const { return m_focusOuts.value(widget); }

    QWidget window;
    korva::TNumEdit* edit;
    QLineEdit* next;
    korva::TNumEdit* last;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMap<QObject*, int> m_focusIns;
    QMap<QObject*, int> m_focusOuts;
};

// Counts beeps from its creation on.
class BeepCounter {
public:
    BeepCounter();
    [[nodiscard]] int count() const;

private:
    std::uint64_t m_start;
};

// Fails the current test when a top-level window is still visible.
void verifyNoWindowLeftOpen();
