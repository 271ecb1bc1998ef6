// The sheet shown before a document is e-mailed: the message that will be written, the attached
// file's name, and the choice of the language of both. It sends nothing itself.
#pragma once

#include "Foundation/AppLanguage.h"

#include <QDialog>
#include <functional>
#include <optional>

class QLabel;

namespace tavolin {

class Company;
class Document;
class ElidingLabel;
class PremiumSegmented;

class SendMailSheet : public QDialog {
    Q_OBJECT
public:
    using FileNamer = std::function<QString(AppLanguage)>;
    // `fileName` names the attached PDF in a language.
    SendMailSheet(const Document& document, const Company& company, bool isReminder, FileNamer fileName,
        QWidget* parent = nullptr);

    AppLanguage language() const { return m_language; }
    void setLanguage(AppLanguage language);
    PremiumSegmented* languagePicker() const { return m_picker; }
    // The language chosen by "Écrire le message"; none when the sheet closed any other way.
    std::optional<AppLanguage> chosenLanguage() const { return m_chosen; }
    QString subjectText() const;
    QString bodyText() const;
    QString attachmentText() const;
    std::optional<QString> noteText() const;

Q_SIGNALS:
    void send(AppLanguage language);

private:
    void refresh();

    const Document& m_document;
    const Company& m_company;
    bool m_isReminder;
    FileNamer m_fileName;
    AppLanguage m_language;
    std::optional<AppLanguage> m_chosen;
    PremiumSegmented* m_picker;
    QLabel* m_note;
    QLabel* m_subject;
    QLabel* m_body;
    ElidingLabel* m_attachment;
};

} // namespace tavolin
