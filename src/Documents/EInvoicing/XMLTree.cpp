/*
 * Turns XML bytes into a tree of elements and answers lookups on it by local name. The parser
 * walks the reader's tokens once, with a cursor on the open element: a start tag adds a node and
 * moves down, an end tag finishes the text and moves back up. A forbidden construct, an exceeded
 * limit or a syntax error gives an error and no partial tree.
 */
#include "Documents/EInvoicing/XMLTree.h"

#include "Foundation/Trimming.h"

#include <QHash>
#include <QXmlStreamReader>

namespace tavolin {

const XMLNode* XMLNode::child(QStringView wanted) const
{
    for (const XMLNode* node : children) {
        if (node->name == wanted) return node;
    }
    return nullptr;
}

QList<const XMLNode*> XMLNode::childrenNamed(QStringView wanted) const
{
    QList<const XMLNode*> found;
    for (const XMLNode* node : children) {
        if (node->name == wanted) found.append(node);
    }
    return found;
}

// Follows the first match at each step and never backtracks: if the first A has no B, the result
// is null even when a second A has one. An empty list gives this node itself.
const XMLNode* XMLNode::path(std::initializer_list<QStringView> names) const
{
    const XMLNode* node = this;
    for (const QStringView name : names) {
        node = node->child(name);
        if (!node) return nullptr;
    }
    return node;
}

std::expected<XMLTree, XMLTreeError> XMLTree::parse(const QByteArray& bytes)
{
    XMLTree tree;
    QXmlStreamReader reader(bytes);
    reader.setNamespaceProcessing(true);
    // Element names repeat endlessly; one shared copy of each keeps large trees small.
    QHash<QStringView, QString> names;
    XMLNode* current = nullptr;
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            return std::unexpected(XMLTreeError::doctype);
        case QXmlStreamReader::StartElement: {
            if (++depth > maximumDepth) return std::unexpected(XMLTreeError::tooDeep);
            if (qsizetype(tree.nodes_.size()) >= maximumElements)
                return std::unexpected(XMLTreeError::tooManyElements);
            const QStringView localName = reader.name();
            // The key is a view into the characters of the stored value, which shares its buffer
            // with the copy, so the key stays valid while the entry lives.
            auto name = names.constFind(localName);
            if (name == names.constEnd()) {
                const QString copy = localName.toString();
                name = names.insert(QStringView(copy), copy);
            }
            XMLNode& node = tree.nodes_.emplace_back();
            node.name = *name;
            node.parent = current;
            if (current) current->children.append(&node);
            current = &node;
            break;
        }
        case QXmlStreamReader::Characters:
            if (current && !reader.isCDATA()) current->text += reader.text();
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            if (current) {
                // Text can arrive in several pieces around child elements, so it is trimmed only
                // once the element is complete.
                current->text = trimmedWhitespace(current->text);
                current = const_cast<XMLNode*>(current->parent);
            }
            break;
        default:
            break;
        }
    }
    if (reader.hasError() || tree.nodes_.empty()) return std::unexpected(XMLTreeError::malformed);
    return tree;
}

} // namespace tavolin
