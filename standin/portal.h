#pragma once

#include <set>
#include <string>

#include "base/guarded.h"
#include "standin/book.h"
#include "standin/site.h"

namespace ostrel::standin {

inline constexpr const char* kAgentName = "苏晚晴";
inline constexpr const char* kAgentNumber = "900100200";

/// The insurer's portal on its four origins, with one agent.
class Portal {
public:
    /// Takes four ports from the first on, or any when that is 0.
    Portal(int first_port, std::size_t customer_count, Faults& faults);

    /// What scanning the QR code does. Gives the value of the Cookie header.
    std::string sign_in();
    void expire_sessions() { sessions_.lock()->clear(); }

    const Book book;

private:
    using Endpoint = std::string (Book::*)(const Json&) const;

    void add_pages();
    void add_user_info();
    void add_endpoint(const std::string& path, Endpoint endpoint);
    bool is_signed_in(const Request& request);

    Guarded<std::set<std::string, std::less<>>> sessions_;

public:
    // Last, so that they stop serving before the rest goes.
    Site account;
    Site agent;
    Site sales;
    Site login;
};

} // namespace ostrel::standin
