#include "accessibility/FieldNoticeAccessible.h"

#include "field/FieldNotice.h"

#include <QWidget>

namespace {

// The notice's text as a label: it has no object of its own.
class NoticeLabel : public QAccessibleInterface
{
public:
    explicit NoticeLabel(const FieldNoticeAccessible *notification)
        : notification_(notification) { }

    bool isValid() const override { return true; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(notification_->notice());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text type) const override
    {
        return type == QAccessible::Name ? notification_->notice()->text() : QString();
    }
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override { return {}; }

private:
    const FieldNoticeAccessible *notification_;
};

} // namespace

FieldNoticeAccessible::FieldNoticeAccessible(FieldNotice *notice)
    : QAccessibleObject(notice), label_(new NoticeLabel(this)),
      labelId_(QAccessible::registerAccessibleInterface(label_))
{ }

FieldNoticeAccessible::~FieldNoticeAccessible()
{
    QAccessible::deleteAccessibleInterface(labelId_);
}

FieldNotice *FieldNoticeAccessible::notice() const
{
    return static_cast<FieldNotice *>(object());
}

QAccessibleInterface *FieldNoticeAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(notice()->field());
}

QAccessibleInterface *FieldNoticeAccessible::child(int index) const
{
    return index == 0 ? label_ : nullptr;
}

int FieldNoticeAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    return child == label_ ? 0 : -1;
}

QString FieldNoticeAccessible::text(QAccessible::Text) const
{
    // Unnamed: a screen reader leaves out of the braille flash a label that repeats the name.
    return {};
}
