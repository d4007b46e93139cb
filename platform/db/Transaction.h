#pragma once

namespace platform::db {

// A workspace transaction for a scope: begun on construction, rolled back at the end of the
// scope unless committed, so no transaction is ever left open.
class Transaction {
public:
    Transaction();
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();
    void Rollback();

private:
    int m_level;
    bool m_done = false;
};

} // namespace platform::db
