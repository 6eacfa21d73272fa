#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

// An edit field with up and down arrows for a whole number, shaped like
// QSpinBox. Unlike it, the pupil may type freely, also out of range: value()
// reads the text at the moment of use (a text that is no whole number reads
// as minimum()), setValue() clamps and writes the text, and textChanged()
// follows every change of the text at once, nested, also a programmatic one.
// Which characters may be typed is up to a rule the owner sets.
class FreeSpinEdit : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(int singleStep READ singleStep WRITE setSingleStep)
    Q_PROPERTY(int value READ value WRITE setValue)

public:
    using CharacterRule = bool (*)(QChar);

    explicit FreeSpinEdit(QWidget *parent = nullptr);

    int value() const;
    void setValue(int value);

    int minimum() const { return m_minimum; }
    void setMinimum(int minimum) { m_minimum = minimum; }
    int maximum() const { return m_maximum; }
    void setMaximum(int maximum) { m_maximum = maximum; }
    int singleStep() const { return m_singleStep; }
    void setSingleStep(int step) { m_singleStep = step; }

    // A character the rule refuses, typed or composed with a dead key, is
    // dropped with a beep.
    void setCharacterRule(CharacterRule rule) { m_rule = rule; }

    // Names the field and its arrows for assistive technology.
    void setAccessibleNames(const QString &field, const QString &up, const QString &down);

signals:
    void textChanged(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void stepBy(int steps);

    QLineEdit *m_editor;
    QToolButton *m_up;
    QToolButton *m_down;
    int m_minimum = 0;
    int m_maximum = 99;
    int m_singleStep = 1;
    CharacterRule m_rule = nullptr;
};
