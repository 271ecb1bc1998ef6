// The e-mail templates card of the preferences: the company's message for a quote, an invoice and a
// reminder, in each of the four languages, as the send-mail sheet will use it.
#pragma once

#include "Documents/Engine/CompanyTexts.h"
#include "Settings/views/SettingsCard.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tavolin {

class Company;
class PremiumSegmented;

class EmailTemplatesCard : public SettingsCard {
    Q_OBJECT
public:
    explicit EmailTemplatesCard(Company& company, QWidget* parent = nullptr);

    PremiumSegmented* languageControl() const { return m_languageControl; }
    PremiumSegmented* kindControl() const { return m_kindControl; }
    QPlainTextEdit* editor() const { return m_editor; }
    QPushButton* resetButton() const { return m_reset; }
    QLabel* unknownNotice() const { return m_unknown; }
    AppLanguage language() const { return m_language; }
    CompanyTextKind kind() const { return m_kind; }

    void select(CompanyTextKind kind, AppLanguage language);

Q_SIGNALS:
    // A text of the company changed (typing or a reset).
    void changed();

private:
    void showText();
    void textEdited();
    void reset();
    void refreshUnknown();

    Company& m_company;
    CompanyTextKind m_kind = CompanyTextKind::quoteEmail;
    AppLanguage m_language;
    PremiumSegmented* m_languageControl;
    PremiumSegmented* m_kindControl;
    QPlainTextEdit* m_editor;
    QLabel* m_unknown;
    QPushButton* m_reset;
    bool m_showing = false;
};

} // namespace tavolin
