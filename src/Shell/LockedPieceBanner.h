// The banner at the top of the editor of a piece that a closed period locks: since when, why it no
// longer changes, how an error is corrected, and the editor's own buttons (none for some editors).
#pragma once

#include "Foundation/PeriodClosure.h"

#include <QList>
#include <QWidget>
#include <optional>

namespace tavolin {

class LockedPieceBanner : public QWidget {
    Q_OBJECT
public:
    LockedPieceBanner(const PeriodClosure& closure, const std::optional<QString>& detail,
        const QList<QWidget*>& actions, QWidget* parent = nullptr);
    // "Période close le … : cette pièce ne se modifie plus", in the interface language.
    static QString title(const PeriodClosure& closure, const Calendar& calendar = Calendar::current());
    // The explanation shown when the editor gives none.
    static QString defaultDetail(
        const PeriodClosure& closure, const Calendar& calendar = Calendar::current());

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tavolin
