// The menu with which a form chooses the brand of a piece, bound to the piece's optional brand id.
#pragma once

#include "UI/FormControls.h"

#include <QUuid>
#include <functional>
#include <optional>

namespace tavolin {

class StoreContext;

class BrandPicker : public PremiumPicker {
    Q_OBJECT
public:
    using Read = std::function<std::optional<QUuid>()>;
    using Write = std::function<void(const std::optional<QUuid>&)>;

    // Reads and writes the piece's brand id through `read` and `write`; `offersNone` adds "Aucune".
    BrandPicker(StoreContext& context, Read read, Write write, bool offersNone, QWidget* parent = nullptr);

    // Shows the piece's brand again, after something else changed it, and the brands as stored now.
    void refresh();

private:
    StoreContext& m_context;
    Read m_read;
    Write m_write;
    bool m_offersNone;
};

} // namespace tavolin
