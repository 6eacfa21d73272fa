#include "FreeSpinEdit.h"

#include "CharacterFilter.h"
#include "Ganzzahl.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

FreeSpinEdit::FreeSpinEdit(QWidget *parent)
    : QWidget(parent)
    , m_editor(new QLineEdit(this))
    , m_up(new QToolButton(this))
    , m_down(new QToolButton(this))
{
    m_editor->setObjectName(QStringLiteral("SpinEditFeld"));
    m_editor->installEventFilter(this);
    setFocusProxy(m_editor);
    setFocusPolicy(Qt::StrongFocus);
    for (QToolButton *button : {m_up, m_down}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRepeat(true);
    }
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    connect(m_up, &QToolButton::clicked, this, [this] { stepBy(+1); });
    connect(m_down, &QToolButton::clicked, this, [this] { stepBy(-1); });
    connect(m_editor, &QLineEdit::textChanged, this, &FreeSpinEdit::textChanged);
    // The entry field's mechanism: it sees a composed character (a dead key's)
    // as well as a key's text.
    new CharacterFilter(m_editor, [this](QChar &character, const QString &) {
        if (m_rule && !m_rule(character)) {
            QApplication::beep();
            character = QChar();
        }
    });
}

int FreeSpinEdit::value() const
{
    // Any whole number the text holds, also out of range; anything else reads as the minimum.
    return wandleInGanzzahl(m_editor->text()).value_or(m_minimum);
}

void FreeSpinEdit::setValue(int value)
{
    // setText raises textChanged() only when the text really changes.
    m_editor->setText(QString::number(std::clamp(value, m_minimum, m_maximum)));
}

void FreeSpinEdit::setAccessibleNames(const QString &field, const QString &up, const QString &down)
{
    setAccessibleName(field);
    m_editor->setAccessibleName(field);
    m_up->setAccessibleName(up);
    m_down->setAccessibleName(down);
}

void FreeSpinEdit::stepBy(int steps)
{
    const qint64 target = qint64(value()) + qint64(steps) * m_singleStep;
    setValue(int(std::clamp<qint64>(target, m_minimum, m_maximum)));
}

bool FreeSpinEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_editor && event->type() == QEvent::FocusOut) {
        // Leaving for another control of the same window brings the value into
        // range; switching to another window, or opening a menu, does not.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        const int current = value();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
            && (current < m_minimum || current > m_maximum))
            setValue(current);
    } else if (watched == m_editor && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            stepBy(key->key() == Qt::Key_Up ? +1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FreeSpinEdit::resizeEvent(QResizeEvent *)
{
    const int buttonWidth = 15;
    const int h = height();
    m_editor->setGeometry(0, 0, width() - buttonWidth, h);
    m_up->setGeometry(width() - buttonWidth, 0, buttonWidth, h / 2);
    m_down->setGeometry(width() - buttonWidth, h / 2, buttonWidth, h - h / 2);
}
