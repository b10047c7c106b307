#pragma once
// A group of radio buttons laid out in columns, with the index of the
// checked item as its value: the filter windows' option groups.

#include <QFrame>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace korva {

class RadioGroup : public QFrame {
    Q_OBJECT
    Q_PROPERTY(int ItemIndex READ itemIndex WRITE setItemIndex NOTIFY itemIndexChanged)
public:
    // Items fill the columns row by row; the first item is checked.
    RadioGroup(const QStringList& items, int columns, QWidget* parent = nullptr);

    [[nodiscard]] int itemIndex() const;
    // Checks the item; -1 or an index out of range checks none.
    void setItemIndex(int index);
    [[nodiscard]] QRadioButton* item(int index) const;
    [[nodiscard]] int count() const;

signals:
    // The checked item changed, by the user or by setItemIndex.
    void itemIndexChanged(int index);

private:
    QButtonGroup* group_;
};

} // namespace korva
