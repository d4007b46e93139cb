#pragma once

#include <QVariant>
#include <vector>

namespace TarnTextbox {

// A doubly linked list of values held in a growable array and addressed by node numbers, with
// a current node. Number 0 is no node. A new node takes the number above the highest slot; a
// node taken out leaves its slot idle until Compress renumbers the list or DeleteCurrent
// empties it.
class LinkedList {
public:
    LinkedList();

    int AddToTop(const QVariant& data);
    void Clear();
    void Compress();
    // Returns the new current number.
    int DeleteCurrent();
    int AddBeforeCurrent(const QVariant& data);
    int AddAfterCurrent(const QVariant& data);
    int AddToBottom(const QVariant& data);
    int Current() const { return m_current; }
    int First() const { return m_first; }
    // Error 9 for a number outside the array.
    QVariant GetData(int node) const;
    int GotoFirst();
    // Makes that node current when it is a node of the list; otherwise nothing.
    void GotoID(int node);
    int GotoLast();
    int GotoNext();
    int GotoPrevious();
    int Last() const { return m_last; }
    int Count() const;
    int ListIndex() const;
    int MoveCurrentToBottom();
    int MoveCurrentToTop();
    int MoveCurrentUpOne();
    int MoveCurrentDownOne();
    // The current node's data, its slot emptied; no value when there is no current node.
    QVariant RemoveCurrentLink();
    int SetCurrent(int node);
    void SetData(const QVariant& data);

private:
    struct Node {
        int next = 0;
        int previous = 0;
        bool linked = false;
        QVariant data;
    };

    bool IsLinked(int node) const;
    int NewNode(const QVariant& data);
    void Unlink(int node);

    std::vector<Node> m_nodes;
    int m_first = 0;
    int m_last = 0;
    int m_current = 0;
};

} // namespace TarnTextbox
