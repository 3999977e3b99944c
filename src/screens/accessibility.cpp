#include "accessibility.h"

#include "link_label.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFrame>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>

namespace zodiquill {

namespace {

void selectCurrentInPopup(QComboBox &box)
{
    if (QItemSelectionModel *selection = box.view()->selectionModel())
        selection->select(box.model()->index(box.currentIndex(), box.modelColumn()),
                          QItemSelectionModel::ClearAndSelect);
}

class LinkLabelAccessible final : public QAccessibleWidget {
public:
    explicit LinkLabelAccessible(LinkLabel *label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text kind) const override
    {
        // Its own text, not the title of the frame it stands in, which is
        // what Qt gives a widget without a name of its own.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return link()->text();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction()) {
            if (link()->isEnabled() && link()->isVisible())
                link()->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action == pressAction())
            return {QStringLiteral("Return"), QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    LinkLabel *link() const { return static_cast<LinkLabel *>(widget()); }
};

// The popup's list of a combo box, made if need be, with the item the box
// holds selected, as readers that look there expect.
QAbstractItemView *popupListOf(QComboBox &box)
{
    const bool made = box.findChild<QAbstractItemView *>() == nullptr;
    QAbstractItemView *view = box.view();
    if (made)
        selectCurrentInPopup(box);
    return view;
}

// Qt's own interface for a combo box, except that its name is the item it
// holds even where a label is its buddy: over AT-SPI the name is the only
// place a screen reader finds that item. The label stays its LABELLED_BY.
class ComboBoxAccessible final : public QAccessibleWidget {
public:
    explicit ComboBoxAccessible(QComboBox *box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override
    {
        const QString current =
            box()->isEditable() ? box()->lineEdit()->text() : box()->currentText();
        if (kind == QAccessible::Value)
            return current;
        if (kind == QAccessible::Name && box()->accessibleName().isEmpty())
            return current;
        return QAccessibleWidget::text(kind);
    }

    int childCount() const override { return box()->isEditable() ? 2 : 1; }

    QAccessibleInterface *child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(popupListOf(*box()));
        if (index == 1 && box()->isEditable())
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (child->object() == popupListOf(*box()))
            return 0;
        if (box()->isEditable() && child->object() == box()->lineEdit())
            return 1;
        return -1;
    }

    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QAccessibleInterface *focusChild() const override
    {
        return box()->isEditable() ? child(1) : nullptr;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

    void doAction(const QString &action) override
    {
        if (action != showMenuAction() && action != pressAction())
            return;
        if (box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QComboBox *box() const { return static_cast<QComboBox *>(widget()); }
};

// A frame whose hidden children are not there for a screen reader.
class FrameAccessible final : public QAccessibleWidget {
public:
    explicit FrameAccessible(QWidget *frame) : QAccessibleWidget(frame, QAccessible::Grouping) {}

    int childCount() const override { return int(shownChildren().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> children = shownChildren();
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        return int(shownChildren().indexOf(qobject_cast<QWidget *>(child->object())));
    }

private:
    QList<QWidget *> shownChildren() const
    {
        QList<QWidget *> shown;
        for (QObject *object : widget()->children()) {
            auto *child = qobject_cast<QWidget *>(object);
            if (child && !child->isWindow() && !child->isHidden())
                shown.append(child);
        }
        return shown;
    }
};

QAccessibleInterface *interfaceFor(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1StringView("zodiquill::LinkLabel"))
        return new LinkLabelAccessible(static_cast<LinkLabel *>(widget));
    if (className == QLatin1StringView("QComboBox"))
        return new ComboBoxAccessible(static_cast<QComboBox *>(widget));
    if (widget->property(HidesHiddenChildrenProperty).toBool())
        return new FrameAccessible(widget);
    // A window made of a plain widget is a frame like the program's other
    // windows, not a filler.
    if (className == QLatin1StringView("QWidget") && widget->isWindow())
        return new QAccessibleWidget(widget, QAccessible::Window);
    // A line drawn to part a window is a separator, not an unnamed frame.
    if (className == QLatin1StringView("QFrame")) {
        const QFrame::Shape shape = static_cast<QFrame *>(widget)->frameShape();
        if (shape == QFrame::HLine || shape == QFrame::VLine)
            return new QAccessibleWidget(widget, QAccessible::Separator);
    }
    return nullptr;
}

} // namespace

void sayWhatListIsFor(QComboBox &list, const QString &purpose)
{
    auto *label = new QLabel(purpose, list.parentWidget());
    label->setObjectName(list.objectName() + QStringLiteral("Purpose"));
    label->setBuddy(&list);
    label->hide();

    // The popup's list is made when first asked for (the popup or a screen
    // reader); from then on its selection follows the item.
    QObject::connect(&list, &QComboBox::currentIndexChanged, &list, [&list] {
        if (list.findChild<QAbstractItemView *>())
            selectCurrentInPopup(list);
    });
}

void installAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(interfaceFor);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace zodiquill
