// The online-sales section: how App Store and Stripe sales enter the books, the connected online
// shops, the online receipts recorded, and the import of a Stripe payout export.
#pragma once

#include "Foundation/Instant.h"
#include "Store/KeptFileRead.h"

#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QVBoxLayout;

namespace tavolin {

class Payment;
class PremiumHeader;
class StoreContext;

// What the list shows of one online receipt.
struct OnlineSale {
    QString label;
    Instant date;
    QString notes;
    qint64 amountCents = 0;
    QString methodRaw;
    QString sourceRaw;
    bool operator==(const OnlineSale&) const = default;
};

class SalesImportView : public QWidget {
    Q_OBJECT
public:
    // `shopSection` is the section of connected online shops, placed below the two explanation cards
    // (the screen takes it over).
    SalesImportView(StoreContext& context, QWidget* shopSection, QWidget* parent = nullptr);

    // The payments listed: Stripe or App Store receipts, and those of the shop import, newest first.
    static QList<Payment*> onlinePayments(StoreContext& context);
    // The same as the list shows them. While the context has read or made no payment, they come
    // straight from the file, without making the store's thousands of payments to keep a few.
    static QList<OnlineSale> listedSales(StoreContext& context);
    // The file's part of `listedSales`, run on a worker: none when the file cannot be read.
    static std::optional<QList<OnlineSale>> readSales(const QString& storePath);
    void importStripeFile(const QString& path);
    std::optional<QString> message() const { return m_message; }

    // Where the screen reaches outside itself: tests put a stand-in here.
    std::function<QString()> pickStripeFile;
    QWidget* shopSection() const { return m_shopSection; }

    PremiumHeader* header() const { return m_header; }
    QLabel* messageLabel() const { return m_messageLabel; }
    int listedRows() const { return m_listedRows; }
    // Whether a worker still reads the list from the file (the list shows what it showed before).
    bool readingList() const { return m_sales.reading(); }

private:
    void rebuildList();

    StoreContext& m_context;
    std::optional<QString> m_message;
    PremiumHeader* m_header = nullptr;
    QLabel* m_messageLabel = nullptr;
    QVBoxLayout* m_list = nullptr;
    QWidget* m_shopSection = nullptr;
    int m_listedRows = 0;
    // For the payments' revision: read from the file on a worker while the context holds none.
    KeptFileRead<QList<OnlineSale>, quint64> m_sales;
};

} // namespace tavolin
