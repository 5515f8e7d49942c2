/*
 * Serves canned JSON over TLS from a background thread and notes what arrives, so that a test can
 * run a real client against it. The constructor makes the certificate, binds a port and returns
 * once the server is running; the test then sets the replies, runs its client, calls stop() and
 * reads the results. One handler answers the GET requests and records each before it picks a
 * reply. Handler, setters and connection count share the mutex in Impl, so replies can change
 * while the server runs. stop() uses the count kept by CountingPool to learn that no connection is
 * still being served.
 */
#include "SchoolServiceStub.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <stdexcept>

struct SchoolServiceStub::Impl {
    EVP_PKEY* key { nullptr };
    X509* cert { nullptr };
    std::unique_ptr<httplib::SSLServer> server;
    std::thread serving;
    int port { 0 };

    mutable std::mutex mutex;
    std::condition_variable released;
    // What held handlers wait for, so a spurious wakeup alone lets none of them go; it stays true
    // from release() until the next hold().
    bool releasing { false };
    std::string countries { "{}" };
    std::map<int, std::string> schools;
    int registerStatus { 200 };
    std::set<std::string> held;
    std::map<std::string, std::string> redirects;
    std::vector<Request> requests;
    std::string username, password;
    // False until expectAccount() is called; requests that came before it are not counted as
    // wrong.
    bool checkAccount { false };
    int wrongAccounts { 0 };
    // Connections taken and not yet answered and closed.
    int open { 0 };
    std::condition_variable closed;
};

namespace {

// The server's workers, counting the connections in their hands.
class CountingPool : public httplib::TaskQueue {
public:
    // Keeps references to fields of Impl, which must outlive the pool; the destructor of the stub
    // joins the serving thread before Impl goes.
    CountingPool(std::mutex& mutex, int& open, std::condition_variable& closed)
        : m_mutex(mutex)
        , m_open(open)
        , m_closed(closed)
    {
    }

    void enqueue(std::function<void()> connection) override
    {
        {
            // Counted before it is queued, so that a connection still waiting for a free worker
            // also keeps stop() waiting.
            std::lock_guard lock(m_mutex);
            ++m_open;
        }
        m_pool.enqueue([this, connection = std::move(connection)] {
            connection();
            {
                std::lock_guard lock(m_mutex);
                --m_open;
            }
            m_closed.notify_all();
        });
    }

    void shutdown() override { m_pool.shutdown(); }

private:
    // A held request occupies its worker for the whole wait: with 8 of them held, nothing else is
    // answered until release().
    httplib::ThreadPool m_pool { 8 };
    std::mutex& m_mutex;
    int& m_open;
    std::condition_variable& m_closed;
};

}

std::string SchoolServiceStub::Request::param(std::string const& name) const
{
    // An absent parameter and an empty one both give an empty string; look in `params` to tell
    // them apart.
    auto it = params.find(name);
    return it == params.end() ? std::string() : it->second;
}

SchoolServiceStub::SchoolServiceStub(std::filesystem::path const& folder)
    : m(std::make_unique<Impl>())
{
    // A certificate for 127.0.0.1 that only this run knows.
    m->key = EVP_RSA_gen(2048);
    m->cert = X509_new();
    // The version field counts from zero: 2 means X.509 v3, which the extensions below need.
    X509_set_version(m->cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(m->cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(m->cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(m->cert), 3600);
    X509_set_pubkey(m->cert, m->key);
    X509_NAME* name = X509_get_subject_name(m->cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<unsigned char const*>("127.0.0.1"), -1, -1, 0);
    // Issuer and subject are the same name, which makes the certificate self-signed: the client
    // needs nothing but ca.pem to verify it.
    X509_set_issuer_name(m->cert, name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, m->cert, m->cert, nullptr, nullptr, 0);
    // A client that connects to an IP address matches it against the alternative names, and
    // CA:TRUE lets the certificate be its own trust anchor.
    for (auto [nid, value] : { std::pair { NID_subject_alt_name, "IP:127.0.0.1" }, std::pair { NID_basic_constraints, "critical,CA:TRUE" } }) {
        X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
        X509_add_ext(m->cert, ext, -1);
        X509_EXTENSION_free(ext);
    }
    // Signed last, because the signature covers every field and extension set above.
    X509_sign(m->cert, m->key, EVP_sha256());

    m_caFile = folder / "ca.pem";
    FILE* out = std::fopen(m_caFile.c_str(), "w");
    if (!out)
        throw std::runtime_error("cannot write " + m_caFile.string());
    PEM_write_X509(out, m->cert);
    std::fclose(out);

    m->server = std::make_unique<httplib::SSLServer>(m->cert, m->key);
    if (!m->server->is_valid())
        throw std::runtime_error("the test server cannot speak TLS");
    m->server->new_task_queue = [this] { return new CountingPool(m->mutex, m->open, m->closed); };
    // One request per connection: a kept-alive one would stay in its worker after the reply, and
    // stop() would wait for it too.
    m->server->set_keep_alive_max_count(1);
    auto handler = [this](httplib::Request const& request, httplib::Response& response) {
        // Held until the reply is filled in, except during the wait below, which gives it up so
        // that other requests and release() can get through.
        std::unique_lock lock(m->mutex);
        Request seen { request.path, {} };
        for (auto const& [k, v] : request.params)
            seen.params.emplace(k, v);
        if (m->checkAccount && (seen.param("username") != m->username || seen.param("password") != m->password))
            ++m->wrongAccounts;
        m->requests.push_back(seen);
        if (m->held.count(request.path)) {
            m->released.wait(lock, [this] { return m->releasing; });
            response.status = 503;
            return;
        }
        // Matched on the exact path, so a target that only adds a prefix is not redirected again.
        // The query is copied from the raw target, which keeps its percent-encoding: `?x=%26`
        // stays `?x=%26`.
        if (auto moved = m->redirects.find(request.path); moved != m->redirects.end()) {
            auto query = request.target.find('?');
            response.status = 302;
            response.set_header("Location", moved->second + (query == std::string::npos ? std::string() : request.target.substr(query)));
        } else if (request.path.ends_with("/rest/licenses/getCountryList")) {
            // Under any prefix too: a moved service's new address.
            response.set_content(m->countries, "application/json");
        } else if (request.path == "/rest/licenses/getResellerListByCountry") {
            // A missing or non-numeric countryid becomes 0 and gets `{}` unless schools were set
            // for 0.
            auto it = m->schools.find(std::atoi(seen.param("countryid").c_str()));
            response.set_content(it == m->schools.end() ? std::string("{}") : it->second, "application/json");
        } else if (request.path == "/rest/licenses/registerNauticalSchool") {
            response.status = m->registerStatus;
            response.set_content("{\"result\":\"ok\"}", "application/json");
        } else {
            response.status = 404;
        }
    };
    m->server->Get("/.*", handler);
    m->port = m->server->bind_to_any_port("127.0.0.1");
    m->serving = std::thread([this] { m->server->listen_after_bind(); });
    while (!m->server->is_running())
        std::this_thread::yield();
}

SchoolServiceStub::~SchoolServiceStub()
{
    stop();
    X509_free(m->cert);
    EVP_PKEY_free(m->key);
}

std::string SchoolServiceStub::baseUrl() const { return "https://127.0.0.1:" + std::to_string(m->port); }

void SchoolServiceStub::setCountries(std::string body)
{
    std::lock_guard lock(m->mutex);
    m->countries = std::move(body);
}

void SchoolServiceStub::setSchools(int countryId, std::string body)
{
    std::lock_guard lock(m->mutex);
    m->schools[countryId] = std::move(body);
}

void SchoolServiceStub::setRegisterStatus(int status)
{
    std::lock_guard lock(m->mutex);
    m->registerStatus = status;
}

void SchoolServiceStub::hold(std::string const& path)
{
    std::lock_guard lock(m->mutex);
    m->held.insert(path);
    m->releasing = false;
}

void SchoolServiceStub::release()
{
    {
        std::lock_guard lock(m->mutex);
        m->releasing = true;
        m->held.clear();
    }
    m->released.notify_all();
}

void SchoolServiceStub::stop()
{
    // Makes a second call harmless, as when the destructor follows an explicit stop().
    if (!m->serving.joinable())
        return;
    // Must come before the wait, since a held request would keep the count above zero forever, and
    // before the lock, since release() takes the same mutex.
    release();
    {
        // Every connection taken is read and answered first: a client that gave up closed its
        // end, so none of them waits long.
        std::unique_lock lock(m->mutex);
        m->closed.wait(lock, [this] { return m->open == 0; });
    }
    m->server->stop();
    m->serving.join();
}

void SchoolServiceStub::redirect(std::string const& path, std::string target)
{
    std::lock_guard lock(m->mutex);
    m->redirects[path] = std::move(target);
}

std::vector<SchoolServiceStub::Request> SchoolServiceStub::requests() const
{
    std::lock_guard lock(m->mutex);
    return m->requests;
}

void SchoolServiceStub::expectAccount(std::string username, std::string password)
{
    std::lock_guard lock(m->mutex);
    m->username = std::move(username);
    m->password = std::move(password);
    m->checkAccount = true;
}

int SchoolServiceStub::wrongAccounts() const
{
    std::lock_guard lock(m->mutex);
    return m->wrongAccounts;
}
