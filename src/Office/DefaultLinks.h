// The built-in links to the public services a French sole trader needs, offered once per installation
// to a store without links, and the one rule that turns a typed address into one that may be opened.
#pragma once

#include "Foundation/NamedColor.h"
#include "Store/StoreError.h"

#include <QList>
#include <QString>
#include <QUrl>
#include <expected>
#include <optional>

namespace tavolin {

class StoreContext;
class UserDefaults;

namespace DefaultLinks {

struct Entry {
    QString name;
    QString url;
    QString details;
    QString symbol;
    NamedColor color = NamedColor::indigo;
    QString category;
    bool favorite = false;
};

// The eight links in their order, their headings, descriptions and the directory's title in the current
// language (they are offered once, at the first start, in its language); with a nine-digit SIREN
// (digits of any script, other characters ignored) the company directory's link opens the company's
// own page.
QList<Entry> entries(const QString& siren);

// Inserts the links into a store that holds none, once per installation (the flag in `defaults`, set
// before the store is read); without defaults every call may seed. A failed save takes the links back
// out and clears the flag, so that nothing half-done waits for a later save and the next call tries again.
std::expected<void, StoreError> seedIfNeeded(StoreContext& context, UserDefaults* defaults);

// The http or https address a typed text stands for: trimmed, without inner spaces, "https://" put in
// front when there is no scheme, a lower-case http or https scheme and a host with a dot. Nothing for
// any other text, so that a stored link can open neither a file nor another program.
std::optional<QUrl> normalizedURL(const QString& text);
// The host of the address without "www.", or the text itself when it is no address.
QString displayAddress(const QString& text);

} // namespace DefaultLinks

} // namespace tavolin
