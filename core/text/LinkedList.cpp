#include "core/text/LinkedList.h"

#include "platform/runtime/Error.h"

namespace TarnTextbox {

LinkedList::LinkedList() : m_nodes(1) {}

bool LinkedList::IsLinked(int node) const {
    return node >= 1 && node < int(m_nodes.size()) && m_nodes[node].linked;
}

int LinkedList::NewNode(const QVariant& data) {
    m_nodes.push_back(Node{0, 0, true, data});
    m_current = int(m_nodes.size()) - 1;
    return m_current;
}

int LinkedList::AddToTop(const QVariant& data) {
    const int oldFirst = m_first;
    const int node = NewNode(data);
    if (oldFirst) {
        m_nodes[node].next = oldFirst;
        m_nodes[oldFirst].previous = node;
    } else {
        m_last = node;
    }
    m_first = node;
    return node;
}

int LinkedList::AddToBottom(const QVariant& data) {
    const int oldLast = m_last;
    const int node = NewNode(data);
    if (oldLast) {
        m_nodes[node].previous = oldLast;
        m_nodes[oldLast].next = node;
    } else {
        m_first = node;
    }
    m_last = node;
    return node;
}

// Without a current node a new node goes to the top (before) or the bottom (after).
int LinkedList::AddBeforeCurrent(const QVariant& data) {
    if (!IsLinked(m_current)) return AddToTop(data);
    const int current = m_current;
    const int previous = m_nodes[current].previous;
    if (!previous) return AddToTop(data);
    const int node = NewNode(data);
    m_nodes[node].previous = previous;
    m_nodes[node].next = current;
    m_nodes[previous].next = node;
    m_nodes[current].previous = node;
    return node;
}

int LinkedList::AddAfterCurrent(const QVariant& data) {
    if (!IsLinked(m_current)) return AddToBottom(data);
    const int current = m_current;
    const int next = m_nodes[current].next;
    if (!next) return AddToBottom(data);
    const int node = NewNode(data);
    m_nodes[node].previous = current;
    m_nodes[node].next = next;
    m_nodes[current].next = node;
    m_nodes[next].previous = node;
    return node;
}

void LinkedList::Unlink(int node) {
    Node& n = m_nodes[node];
    if (n.previous)
        m_nodes[n.previous].next = n.next;
    else
        m_first = n.next;
    if (n.next)
        m_nodes[n.next].previous = n.previous;
    else
        m_last = n.previous;
    n.next = n.previous = 0;
    n.linked = false;
}

int LinkedList::DeleteCurrent() {
    if (!IsLinked(m_current)) return m_current;
    const Node& node = m_nodes[m_current];
    if (!node.previous && !node.next) {
        m_nodes.resize(1);
        m_first = m_last = m_current = 0;
        return 0;
    }
    const int next = node.next;
    Unlink(m_current);
    m_current = next ? next : (m_last ? m_last : m_first);
    return m_current;
}

QVariant LinkedList::RemoveCurrentLink() {
    if (!IsLinked(m_current)) return {};
    Node& node = m_nodes[m_current];
    const QVariant data = node.data;
    node.data = QString();
    const int next = node.next;
    const int previous = node.previous;
    Unlink(m_current);
    m_current = next ? next : previous;
    return data;
}

void LinkedList::Clear() {
    GotoFirst();
    while (m_current)
        DeleteCurrent();
}

void LinkedList::Compress() {
    if (!m_first) return;
    std::vector<Node> nodes(1);
    int current = 0;
    for (int node = m_first; node; node = m_nodes[node].next) {
        const int number = int(nodes.size());
        nodes.push_back(Node{0, number - 1, true, m_nodes[node].data});
        if (number > 1) nodes[number - 1].next = number;
        if (node == m_current) current = number;
    }
    m_nodes = std::move(nodes);
    m_first = 1;
    m_last = int(m_nodes.size()) - 1;
    m_current = current;
}

QVariant LinkedList::GetData(int node) const {
    if (node < 0 || node >= int(m_nodes.size()))
        platform::Raise(platform::errSubscriptOutOfRange, QStringLiteral("LinkedList"));
    return m_nodes[node].data;
}

int LinkedList::GotoFirst() {
    return m_current = m_first;
}
int LinkedList::GotoLast() {
    return m_current = m_last;
}

void LinkedList::GotoID(int node) {
    if (IsLinked(node)) m_current = node;
}

int LinkedList::GotoNext() {
    if (IsLinked(m_current) && m_nodes[m_current].next) m_current = m_nodes[m_current].next;
    return m_current;
}

int LinkedList::GotoPrevious() {
    if (IsLinked(m_current) && m_nodes[m_current].previous) m_current = m_nodes[m_current].previous;
    return m_current;
}

int LinkedList::Count() const {
    int count = 0;
    for (int node = m_first; node; node = m_nodes[node].next)
        ++count;
    return count;
}

int LinkedList::ListIndex() const {
    int place = 0;
    for (int node = m_first; node; node = m_nodes[node].next) {
        ++place;
        if (node == m_current) return place;
    }
    return 0;
}

int LinkedList::MoveCurrentToBottom() {
    if (!IsLinked(m_current)) return 0;
    return AddToBottom(RemoveCurrentLink());
}

int LinkedList::MoveCurrentToTop() {
    if (!IsLinked(m_current)) return 0;
    return AddToTop(RemoveCurrentLink());
}

int LinkedList::MoveCurrentUpOne() {
    if (!IsLinked(m_current) || !m_nodes[m_current].previous) return 0;
    const int previous = m_nodes[m_current].previous;
    const QVariant data = RemoveCurrentLink();
    m_current = previous;
    return AddBeforeCurrent(data);
}

int LinkedList::MoveCurrentDownOne() {
    if (!IsLinked(m_current) || !m_nodes[m_current].next) return 0;
    const int next = m_nodes[m_current].next;
    const QVariant data = RemoveCurrentLink();
    m_current = next;
    return AddAfterCurrent(data);
}

int LinkedList::SetCurrent(int node) {
    for (int n = m_first; n; n = m_nodes[n].next) {
        if (n == node) return m_current = node;
    }
    return 0;
}

void LinkedList::SetData(const QVariant& data) {
    if (IsLinked(m_current)) m_nodes[m_current].data = data;
}

} // namespace TarnTextbox
