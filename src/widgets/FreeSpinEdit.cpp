#include "FreeSpinEdit.h"

#include "Ganzzahl.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

bool spinEditNimmtZeichen(QChar c)
{
    const char16_t u = c.unicode();
    if (u == u'\r' || u == u'\n')
        return false;
    if (u < 0x20 || u == 0x7F)
        return true;
    return (u >= u'0' && u <= u'9') || u == u'+' || u == u'-' || u == u',' || u == u'.';
}

FreeSpinEdit::FreeSpinEdit(QWidget *parent)
    : QWidget(parent)
    , m_editor(new QLineEdit(this))
    , m_auf(new QToolButton(this))
    , m_ab(new QToolButton(this))
{
    m_editor->setObjectName(QStringLiteral("SpinEditFeld"));
    m_editor->installEventFilter(this);
    setFocusProxy(m_editor);
    setFocusPolicy(Qt::StrongFocus);
    for (QToolButton *knopf : {m_auf, m_ab}) {
        knopf->setFocusPolicy(Qt::NoFocus);
        knopf->setAutoRepeat(true);
    }
    m_auf->setArrowType(Qt::UpArrow);
    m_ab->setArrowType(Qt::DownArrow);
    connect(m_auf, &QToolButton::clicked, this, [this] { schritt(+1); });
    connect(m_ab, &QToolButton::clicked, this, [this] { schritt(-1); });
    connect(m_editor, &QLineEdit::textChanged, this, &FreeSpinEdit::changed);
}

int FreeSpinEdit::Value() const
{
    // Any whole number the text holds, also out of range; anything else reads as the minimum.
    return wandleInGanzzahl(m_editor->text()).value_or(MinValue);
}

void FreeSpinEdit::setValue(int value)
{
    // setText raises changed() only when the text really changes.
    m_editor->setText(QString::number(std::clamp(value, MinValue, MaxValue)));
}

void FreeSpinEdit::setzeZugaenglichenNamen(const QString &name)
{
    setAccessibleName(name);
    m_editor->setAccessibleName(name);
    m_auf->setAccessibleName(QStringLiteral("Erhöhen"));
    m_ab->setAccessibleName(QStringLiteral("Verringern"));
}

void FreeSpinEdit::schritt(int richtung)
{
    const qint64 ziel = qint64(Value()) + qint64(richtung) * Increment;
    setValue(int(std::clamp<qint64>(ziel, MinValue, MaxValue)));
}

bool FreeSpinEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_editor) {
        if (event->type() == QEvent::KeyPress) {
            auto *taste = static_cast<QKeyEvent *>(event);
            if (taste->key() == Qt::Key_Up || taste->key() == Qt::Key_Down) {
                schritt(taste->key() == Qt::Key_Up ? +1 : -1);
                return true;
            }
            const QString text = taste->text();
            if (!text.isEmpty() && !std::all_of(text.begin(), text.end(), spinEditNimmtZeichen)) {
                QApplication::beep();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            const int wert = Value();
            if (wert < MinValue || wert > MaxValue)
                setValue(wert);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FreeSpinEdit::resizeEvent(QResizeEvent *)
{
    const int knopfbreite = 15;
    const int h = height();
    m_editor->setGeometry(0, 0, width() - knopfbreite, h);
    m_auf->setGeometry(width() - knopfbreite, 0, knopfbreite, h / 2);
    m_ab->setGeometry(width() - knopfbreite, h / 2, knopfbreite, h - h / 2);
}
