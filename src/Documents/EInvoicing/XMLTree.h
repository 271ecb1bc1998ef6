// A small element tree read from outside XML: local names and trimmed texts only, with limits.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <deque>
#include <expected>

namespace tavolin {

// One element: its local name (no namespace prefix), the character data directly inside it (CDATA
// sections, comments and processing instructions left out), trimmed, and its child elements.
struct XMLNode {
    QString name;
    QString text;
    QList<const XMLNode*> children;
    const XMLNode* parent = nullptr;

    // The first child with exactly that name, or nothing.
    const XMLNode* child(QStringView name) const;
    // Every child with exactly that name, in document order.
    QList<const XMLNode*> childrenNamed(QStringView name) const;
    // The first child of each step in turn; nothing when a step is missing.
    const XMLNode* path(std::initializer_list<QStringView> names) const;
};

enum class XMLTreeError { malformed, doctype, tooDeep, tooManyElements };

class XMLTree {
public:
    // Far beyond any real invoice; they stop hostile files from exhausting memory or the stack.
    static constexpr int maximumDepth = 100;
    static constexpr qsizetype maximumElements = 500'000;

    // Reads the whole document. A document type declaration is refused outright: invoices never need
    // one, and refusing it rules out external entities and entity expansion bombs.
    static std::expected<XMLTree, XMLTreeError> parse(const QByteArray& bytes);

    XMLTree() = default;
    XMLTree(XMLTree&&) = default;
    XMLTree& operator=(XMLTree&&) = default;
    // Copies would point into the original's nodes.
    XMLTree(const XMLTree&) = delete;
    XMLTree& operator=(const XMLTree&) = delete;

    const XMLNode* root() const { return nodes_.empty() ? nullptr : &nodes_.front(); }

private:
    std::deque<XMLNode> nodes_; // a deque never moves its elements, so the node pointers stay valid
};

} // namespace tavolin
