/*
 * One background thread accepts connections and handles them one after another, while the test's
 * thread fills the path table with Put(), also during serving. The constructor listens before it
 * starts the thread, so Url() is valid at once and early clients wait in the queue. The destructor
 * wakes the thread out of accept(), joins it, and only then closes the clients that a hung server
 * kept.
 */
#pragma once

// A tiny HTTP server on 127.0.0.1 for the download tests: it serves a table of paths, or accepts and
// never answers (a hung server). DeadAddress() names a port on which nothing listens.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace engine::test {

class LoopbackServer {
public:
    enum class Mode { Serve, Hang };

    explicit LoopbackServer(Mode mode = Mode::Serve) : mode_(mode) {
        listener_ = Listen(port_);
        thread_ = std::thread([this] { Run(); });
    }
    ~LoopbackServer() {
        // Set before the shutdown, so that the loop in Run() ends however accept() comes back.
        stopping_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        // The server thread appends to held_ without a lock, so the list may be walked only after
        // the join.
        thread_.join();
        for (int client : held_)
            ::close(client);
    }

    // A second Put() for the same path replaces the body. The lock is needed because Answer()
    // looks paths up on the server thread.
    void Put(const std::string& path, std::string body) {
        std::lock_guard lock(mutex_);
        files_[path] = std::move(body);
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int Requests() const { return requests_; }

    // An address on which nothing listens: the port of a socket that was bound and closed.
    static std::string DeadAddress(const std::string& path) {
        int port = 0;
        int socket = Listen(port);
        ::close(socket);
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

private:
    static int Listen(int& port) {
        int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, which getsockname() reads back below. Tests
        // running side by side therefore do not compete for a fixed one.
        address.sin_port = 0;
        if (::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || ::listen(socket, 16) != 0)
            throw std::runtime_error("loopback server cannot listen");
        socklen_t length = sizeof(address);
        ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        return socket;
    }

    void Run() {
        while (!stopping_) {
            int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) return;
            // Counts accepted connections, before anything is read, so hung clients are included.
            ++requests_;
            if (mode_ == Mode::Hang) {
                // Kept open so that the client meets silence and not a closed connection.
                held_.push_back(client);
                continue;
            }
            Answer(client);
            ::close(client);
        }
    }

    void Answer(int client) {
        std::string request;
        char buffer[4096];
        // The headers may come in several pieces, so it reads up to the blank line that ends them.
        // A client that hangs up earlier gets no answer.
        while (request.find("\r\n\r\n") == std::string::npos) {
            auto got = ::recv(client, buffer, sizeof(buffer), 0);
            if (got <= 0) return;
            request.append(buffer, static_cast<size_t>(got));
        }
        // For "GET /a.json HTTP/1.1" start is 4 and the next space is at 11, which gives the 7
        // characters "/a.json". A query would stay part of the path.
        auto start = request.find(' ') + 1;
        std::string path = request.substr(start, request.find(' ', start) - start);
        std::string body, status = "200 OK";
        {
            // Held only while the body is copied, so a slow client does not hold up Put().
            std::lock_guard lock(mutex_);
            auto found = files_.find(path);
            if (found == files_.end())
                status = "404 Not Found";
            else
                body = found->second;
        }
        std::string reply = "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
                            "\r\nConnection: close\r\n\r\n" + body;
        // send() may take only part of the reply, so the loop goes on from there. MSG_NOSIGNAL
        // turns a vanished client into an error return, where SIGPIPE would end the test process.
        for (size_t sent = 0; sent < reply.size();) {
            auto wrote = ::send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
            if (wrote <= 0) return;
            sent += static_cast<size_t>(wrote);
        }
    }

    Mode mode_;
    int port_ = 0;
    int listener_ = -1;
    std::atomic<bool> stopping_{false};
    std::atomic<int> requests_{0};
    std::vector<int> held_;
    std::mutex mutex_;
    std::map<std::string, std::string> files_;
    std::thread thread_;
};

}  // namespace engine::test
