// The cards of the company form and the small controls they share.
#pragma once

#include "Foundation/Instant.h"

#include <QColor>
#include <QWidget>
#include <functional>

class QCheckBox;
class QDateEdit;
class QLabel;
class QPushButton;

namespace tavolin {

class CompanyFormCard;
class CompanyForm;
class PremiumFieldBox;

CompanyFormCard* makeStatusCard(CompanyForm& form);
CompanyFormCard* makeIdentityCard(CompanyForm& form);
CompanyFormCard* makeContactCard(CompanyForm& form);
CompanyFormCard* makeActivityCard(CompanyForm& form);
CompanyFormCard* makeAccountingCard(CompanyForm& form);
CompanyFormCard* makeConditionsCard(CompanyForm& form);

namespace CompanyCards {

// A field box named after the control it holds ("box-siren"), so a request can reach it.
PremiumFieldBox* box(const QString& label, const QString& icon, const QColor& tint, QWidget* content);
// The label on the leading side, the control on the trailing side.
QWidget* labelledRow(const QString& label, QWidget* control);
QCheckBox* checkbox(const QString& name, const QString& text, bool on, std::function<void(bool)> toggled);
QDateEdit* datePicker(const QString& name, const Instant& value, std::function<void(const Instant&)> store);
// A tinted button at its own size that never takes Return from the fields ("company-logoData"...).
QPushButton* tintedButton(const QString& objectName, const QString& text, const QColor& color);
// A label with a leading symbol, in one colour (warnings and summaries).
QWidget* symbolLabel(const QString& icon, const QString& text, const QColor& color, qreal size, int weight);

} // namespace CompanyCards

// A title that says the value ("Délai de paiement : 30 jours") and the two buttons that move it.
class SettingsStepper : public QWidget {
    Q_OBJECT
public:
    SettingsStepper(const QString& name, qint64 value, qint64 minimum, qint64 maximum, qint64 stepSize,
        std::function<QString(qint64)> title, QWidget* parent = nullptr);
    qint64 value() const { return m_value; }
    void step(int steps);
    QLabel* titleLabel() const { return m_title; }

Q_SIGNALS:
    void valueChanged(qint64 value);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void display();
    qint64 m_value, m_minimum, m_maximum, m_step;
    std::function<QString(qint64)> m_titleOf;
    QLabel* m_title;
    QWidget* m_less;
    QWidget* m_more;
};

} // namespace tavolin
