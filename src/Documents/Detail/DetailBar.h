// The controls beside a document's status in its detail screen: which ones each kind and state offers,
// in which order, with their titles, symbols and colours. A control that does not apply is left out,
// never shown disabled.
#pragma once

#include "Foundation/AppLanguage.h"

#include <QList>
#include <QString>
#include <optional>

namespace tavolin {

class Document;

namespace DetailBar {

// The palette colour of a control; `plain` draws in the menu's own text colour.
enum class Tint { blue, green, red, orange, violet, indigo, teal, plain };

enum class Action {
    divider,
    sendMail,
    sendReminder,
    showInFolder,
    exportPDF,
    exportFacturX,
    duplicate,
    newVersion,
    currentVersion,
    previousVersion,
    sign,
    markSent,
    markAccepted,
    markRefused,
    deposit,
    correct,
    creditNote,
    recurring,
    issue,
    convert,
    recordPayment,
    recordRefund,
};

struct Entry {
    Action action = Action::divider;
    QString title;
    QString symbol;
    Tint tint = Tint::plain;

    bool isDivider() const { return action == Action::divider; }
    bool operator==(const Entry&) const = default;
};

enum class Menu { none, draft, actions };

struct Bar {
    bool languageAndPreview = false; // the print-language menu and the "Aperçu" button
    Menu menu = Menu::none;
    QList<Entry> entries; // of the menu
    bool deleteButton = false;
    std::optional<Entry> primary;

    bool operator==(const Bar&) const = default;
};

// `versionNumber` is the quote's place in its version chain; `hasShareFile` tells that the share copy
// of the document is written, which the "Afficher dans le dossier" entry opens; `refundable` that the
// client paid beyond what the invoice (of a credit note, the invoice it credits) owes.
Bar compose(const Document& document, int versionNumber, bool hasShareFile, bool refundable = false);
std::optional<Entry> primaryButton(const Document& document, bool refundable = false);
QList<Entry> draftMenu(bool hasShareFile);
QList<Entry> actionsMenu(const Document& document, int versionNumber, bool hasShareFile);

// The help texts of the bar's own buttons.
QString previewHelp();
QString deleteHelp();
QString menuHelp();
QString languageHelp();
// "Langue du document : Anglais".
QString languageAccessibleName(AppLanguage language);

} // namespace DetailBar

} // namespace tavolin
