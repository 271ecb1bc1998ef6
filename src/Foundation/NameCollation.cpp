#include "Foundation/NameCollation.h"

#include <unicode/ucol.h>

namespace tavolin {

NameCollation::NameCollation(const QLocale& locale)
{
    // As QCollator sets up ICU for a locale with numeric mode on and its other settings left as they are.
    UErrorCode status = U_ZERO_ERROR;
    const QByteArray name = locale.bcp47Name().replace('-', '_').toLatin1();
    m_collator = ucol_open(name.constData(), &status);
    if (U_FAILURE(status)) {
        if (m_collator) ucol_close(m_collator);
        status = U_ZERO_ERROR;
        m_collator = ucol_open("", &status);
    }
    if (!m_collator) return;
    status = U_ZERO_ERROR;
    ucol_setAttribute(m_collator, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
    ucol_setAttribute(m_collator, UCOL_STRENGTH, UCOL_DEFAULT_STRENGTH, &status);
    ucol_setAttribute(m_collator, UCOL_NUMERIC_COLLATION, UCOL_ON, &status);
    ucol_setAttribute(m_collator, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
}

NameCollation::~NameCollation()
{
    if (m_collator) ucol_close(m_collator);
}

QByteArray NameCollation::sortKey(QStringView text) const
{
    if (!m_collator) return text.toUtf8();
    const auto* units = reinterpret_cast<const UChar*>(text.utf16());
    const auto length = int32_t(text.size());
    QByteArray key(16 + text.size() + (text.size() >> 2), Qt::Uninitialized);
    int32_t size = ucol_getSortKey(
        m_collator, units, length, reinterpret_cast<uint8_t*>(key.data()), int32_t(key.size()));
    if (size > key.size()) {
        key.resize(size);
        size = ucol_getSortKey(
            m_collator, units, length, reinterpret_cast<uint8_t*>(key.data()), int32_t(key.size()));
    }
    // Without the closing zero, so that a key that is the start of another sorts first as in strcmp.
    key.truncate(std::max(0, size - 1));
    return key;
}

} // namespace tavolin
