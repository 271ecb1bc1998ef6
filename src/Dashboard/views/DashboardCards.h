// The home screen's shortcut tiles and its cards of recent documents, open tasks and favourite links.
#pragma once

#include "Dashboard/DashboardFigures.h"
#include "UI/Surfaces.h"

#include <QList>
#include <QWidget>

class QGridLayout;
class QLabel;
class QPushButton;

namespace tavolin {

class AppNavigation;
class ListedDocumentReader;
class ServiceLink;
class StoreContext;
class TaskRow;

// New quote, new invoice, a receipt, an expense: the section, and for the first two a new document.
class QuickActions : public QWidget {
    Q_OBJECT
public:
    explicit QuickActions(AppNavigation& navigation, QWidget* parent = nullptr);
    QList<QWidget*> tiles() const { return m_tiles; }
    // One row of four, or two rows of two on a narrow screen.
    void setColumns(int columns);
    // What a click on the tile (0 to 3) does.
    static void navigate(AppNavigation& navigation, int tile);

private:
    QGridLayout* m_grid;
    QList<QWidget*> m_tiles;
};

// "Derniers documents": the documents given, each opening in its section.
class RecentDocuments : public QWidget {
    Q_OBJECT
public:
    RecentDocuments(const ListedDocuments& documents, ListedDocumentReader& reader, AppNavigation& navigation,
        QWidget* parent = nullptr);
    QList<QWidget*> rows() const { return m_rows; }
    int dividers() const { return m_dividers; }
    static void open(AppNavigation& navigation, const ListedDocument& document);

private:
    QList<QWidget*> m_rows;
    int m_dividers = 0;
};

// "Tâches": the five most urgent open tasks as the tasks screen's rows.
class UpcomingTasks : public QWidget {
    Q_OBJECT
public:
    UpcomingTasks(StoreContext& context, AppNavigation& navigation, QWidget* parent = nullptr);
    QPushButton* allButton() const { return m_all; }
    QList<TaskRow*> rows() const { return m_rows; }
    QLabel* emptyText() const { return m_empty; }

private:
    QPushButton* m_all;
    QList<TaskRow*> m_rows;
    QLabel* m_empty = nullptr;
};

// "Accès rapides": a tile per favourite link, in the user's order.
class FavoriteLinks : public QWidget {
    Q_OBJECT
public:
    FavoriteLinks(StoreContext& context, AppNavigation& navigation, QWidget* parent = nullptr);
    QList<QWidget*> tiles() const { return m_tiles; }
    QLabel* emptyText() const { return m_empty; }
    // Opens the link's address when it is one; an address that is not one does nothing.
    static void open(QWidget* view, const ServiceLink& link);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange();
    QGridLayout* m_grid;
    QList<QWidget*> m_tiles;
    QLabel* m_empty = nullptr;
    int m_columns = 0;
};

} // namespace tavolin
