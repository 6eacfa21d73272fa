// Before Qt 6.8, which has no announcement of its own: a notification object
// that appears (what Orca 43 presents).

#include "Announcement.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

#include <deque>

namespace {

// A sentence for the screen reader: an object that exists only to be shown.
// A reader presents a notification that appears, whatever has the focus; the
// focused control's name or description would carry the sentence only as an
// object reference on Qt's bridge, and changing them would make the reader
// present the control anew.
class AnnouncementAccessible : public QAccessibleInterface
{
public:
    AnnouncementAccessible(const QString &sentence, QWindow *window)
        : m_sentence(sentence)
        , m_window(window)
    {}

    bool isValid() const override { return true; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_window; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(qApp); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? m_sentence : QString(); }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }

private:
    QString m_sentence;
    QPointer<QWindow> m_window;
};

} // namespace

void announceThroughBridge(const QString &sentence)
{
    // Each sentence is its own object, so that a reader still busy with the
    // last one reads each as it was; the oldest are dropped.
    static std::deque<QAccessible::Id> recent;
    auto *announcement = new AnnouncementAccessible(sentence, QGuiApplication::focusWindow());
    recent.push_back(QAccessible::registerAccessibleInterface(announcement));
    while (recent.size() > 16) {
        QAccessible::deleteAccessibleInterface(recent.front());
        recent.pop_front();
    }
    QAccessibleEvent shown(announcement, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
