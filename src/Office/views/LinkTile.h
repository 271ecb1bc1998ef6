// One useful link as a tile: its symbol in a chip of its colour, its name, the short form of its
// address and its description. A click opens the address (or the editor when it cannot be opened);
// the context menu edits, copies the address, marks a favourite and deletes.
#pragma once

#include "Parties/views/PartiesViewSupport.h"
#include "UI/Placeholders.h"

#include <functional>

namespace tavolin {

class ClampedText;
class ServiceLink;
class StoreContext;

class LinkTile : public ClickableCard {
    Q_OBJECT
public:
    LinkTile(StoreContext& context, ServiceLink& link, std::function<void()> edit,
        std::function<void()> remove, QWidget* parent = nullptr);

    ServiceLink& link() const { return m_link; }
    // Opens the address in the browser; an address that cannot be opened takes the user to the editor.
    void open();
    void copyAddress();
    void toggleFavorite();
    QList<MenuItem> menuItems() const;
    QColor tileColor() const;

    ClampedText* nameText() const { return m_name; }
    ClampedText* addressText() const { return m_address; }
    QWidget* favoriteStar() const { return m_star; }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Delete does what the menu's "Supprimer" does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    StoreContext& m_context;
    ServiceLink& m_link;
    std::function<void()> m_edit;
    std::function<void()> m_remove;
    ClampedText* m_name;
    ClampedText* m_address;
    QWidget* m_star = nullptr;
};

} // namespace tavolin
