/*
 * Speaks the automation server's packet format over a plain TCP socket. Send() packs one JSON text
 * into a frame, while Poll() drains the socket through the packet filter and adds the finished
 * messages to a list that is never cleared. Heard() polls and then searches that whole list, so a
 * test can call it between frames until an answer turns up.
 */
#pragma once

#include "game/tools/automation/AutomationPacketFilter.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <string_view>
#include <vector>

namespace Testing {

/// A driver's connection to the automation server on the loopback address, read without blocking between
/// frames.
class AutomationLink {
public:
    explicit AutomationLink(int port) : m_socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // A refused connection marks the test as failed but does not throw, so the test's body
        // still runs.
        EXPECT_EQ(::connect(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }
    ~AutomationLink() { ::close(m_socket); }
    // The destructor closes the descriptor, so a copy would close it a second time.
    AutomationLink(const AutomationLink&) = delete;
    AutomationLink& operator=(const AutomationLink&) = delete;

    void Send(std::string_view json) {
        const std::string frame = Game::Tools::AutomationPacketFilter::pack(json);
        // A frame that is only partly accepted counts as a failure, as the rest is not sent again.
        EXPECT_EQ(::send(m_socket, frame.data(), frame.size(), 0), static_cast<ssize_t>(frame.size()));
    }

    /// The messages that have arrived so far.
    const std::vector<std::string>& Poll() {
        char buffer[65536];
        // Ends on -1 when nothing is waiting, and on 0 when the server has closed the connection.
        // TCP keeps no message boundaries, so a read may hold part of a message or several.
        for (ssize_t count; (count = ::recv(m_socket, buffer, sizeof buffer, MSG_DONTWAIT)) > 0;)
            m_filter.input({buffer, static_cast<std::size_t>(count)});
        for (std::string& message : m_filter.swap_msgs())
            m_messages.push_back(std::move(message));
        return m_messages;
    }

    bool Heard(std::string_view text) {
        // Earlier messages count too: a text that was heard once is found on each later call.
        for (const std::string& message : Poll()) {
            if (message.find(text) != std::string::npos)
                return true;
        }
        return false;
    }

private:
    int m_socket;
    Game::Tools::AutomationPacketFilter m_filter;
    std::vector<std::string> m_messages;
};

} // namespace Testing
