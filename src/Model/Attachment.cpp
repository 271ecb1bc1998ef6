/*
 * Builds an attachment from its two names and optional bytes through its own setters, or from a
 * tag without setting any property here.
 */
#include "Model/Attachment.h"

namespace tavolin {

Attachment::Attachment(
    const QString& fileName, const QString& originalName, const std::optional<QByteArray>& data)
    : Entity(staticKind)
{
    setFileName(fileName);
    setOriginalName(originalName);
    setData(data);
}

Attachment::Attachment(Materializing tag)
    : Entity(staticKind, tag)
{ }

} // namespace tavolin
