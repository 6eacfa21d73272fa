#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

// An edit field with up and down arrows for a whole number. Unlike a stock
// spin box it lets the pupil type freely, also out of range: the value is
// read from the text at the moment of use (a text that is no whole number
// reads as MinValue), setting it clamps and writes the text, and changed()
// follows every change of the text at once, nested, also a programmatic one.
class FreeSpinEdit : public QWidget
{
    Q_OBJECT

public:
    explicit FreeSpinEdit(QWidget *parent = nullptr);

    int MinValue = 10;
    int MaxValue = 150;
    int Increment = 5;

    int Value() const;
    void setValue(int value);

    QLineEdit *editor() const { return m_editor; }

    // Names the field and its arrows for assistive technology.
    void setzeZugaenglichenNamen(const QString &name);

signals:
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void schritt(int richtung);

    QLineEdit *m_editor;
    QToolButton *m_auf;
    QToolButton *m_ab;
};

// Whether a typed character may go into the field: digits, signs, decimal
// separators and control characters other than Enter.
bool spinEditNimmtZeichen(QChar c);
