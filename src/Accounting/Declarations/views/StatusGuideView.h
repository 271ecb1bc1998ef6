// "Comprendre les statuts": the sheet that explains legal statuses, regimes, taxes and VAT in plain
// French, beginning with what applies to the user's own company, with the year's figures.
#pragma once

#include <QDialog>

class QVBoxLayout;

namespace tavolin {

class StoreContext;

class StatusGuideView : public QDialog {
    Q_OBJECT
public:
    // Without a store (or a company in it) the guide leaves out the situation card.
    explicit StatusGuideView(StoreContext* context, QWidget* parent = nullptr);

    // Opens the sheet over `parent`; it deletes itself when closed.
    static StatusGuideView* present(QWidget* parent, StoreContext* context);

    QWidget* content() const { return m_content; }
    // The cards' titles, top to bottom (the last card has none).
    QStringList cardTitles() const { return m_titles; }

private:
    void fill(QVBoxLayout* column);

    StoreContext* m_context;
    QWidget* m_content = nullptr;
    QStringList m_titles;
};

} // namespace tavolin
