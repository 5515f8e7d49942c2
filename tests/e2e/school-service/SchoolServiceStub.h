#pragma once

#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

// A stand-in for the nautical-school service: an HTTPS server on 127.0.0.1 at a port the system
// picks, with a self-signed certificate made when it starts (written as ca.pem into a folder, for
// the client to trust through its configuration). It answers the three school-service paths from
// what the test sets, and records every request it gets.
class SchoolServiceStub {
public:
    struct Request {
        std::string path;
        // The parameters as the server decoded them.
        std::multimap<std::string, std::string> params;
        std::string param(std::string const& name) const;
    };

    // The certificate goes to `folder` / "ca.pem".
    explicit SchoolServiceStub(std::filesystem::path const& folder);
    ~SchoolServiceStub();
    SchoolServiceStub(SchoolServiceStub const&) = delete;
    SchoolServiceStub& operator=(SchoolServiceStub const&) = delete;

    std::string baseUrl() const;
    std::filesystem::path const& caFile() const { return m_caFile; }

    // The reply body of the country list.
    void setCountries(std::string body);
    // The reply body of the school list of one country (others get `{}`).
    void setSchools(int countryId, std::string body);
    // The HTTP status of the registration (200 unless set).
    void setRegisterStatus(int status);
    // Requests to this path wait until released (or the server stops): a service that never answers.
    void hold(std::string const& path);
    void release();
    // Releases what is held and ends the server once every connection it took is answered, so
    // that `requests()` holds every request a client got through (a client that gave up may
    // still have one in a worker's hands). Only `requests()` and `wrongAccounts()` are of use after.
    void stop();

    // Requests to `path` answer 302 with the location `target` followed by the request's own
    // query (so the account goes along, as a moved service's redirect would send it).
    void redirect(std::string const& path, std::string target);

    std::vector<Request> requests() const;
    // The decoded account every request must carry.
    void expectAccount(std::string username, std::string password);
    // Requests whose username and password did not arrive exactly as expected.
    int wrongAccounts() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m;
    std::filesystem::path m_caFile;
};
