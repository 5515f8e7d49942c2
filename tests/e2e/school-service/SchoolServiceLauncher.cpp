// Runs the trainer against a local stand-in of the nautical-school service:
//
//   school-service-stub --scenario NAME -- TRAINER ARGS...
//
// starts the HTTPS stand-in with a certificate made for this run, hands the trainer its address,
// a test account (with a password made for this run, holding "&", "=" and a space) and the
// certificate through the environment, runs the trainer, then prints the trainer's standard
// output followed by what the service saw, and checks that the password reached the service
// intact and appears nowhere in the trainer's output nor in any file of its data folder (the log,
// the analytics, the database...).
//
// Scenarios: lists (two countries; schools for the first), empty (no country), down (nothing
// listens), register-fails (lists, the registration answers 500), hold-schools (lists, the school
// list never answers), redirect-account (lists, the country list moved on the same server to an
// address that carries the account in its userinfo and its path).

#include "SchoolServiceStub.h"

#include "engine/core/TextParsing.h"

#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

std::string readFile(std::filesystem::path const& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// `text` with every `what` in it replaced by `with`.
std::string replaced(std::string text, std::string const& what, std::string const& with)
{
    for (std::size_t at = 0; (at = text.find(what, at)) != std::string::npos; at += with.size())
        text.replace(at, what.size(), with);
    return text;
}

int closedPort()
{
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

}

int main(int argc, char** argv)
{
    std::string scenario = "lists";
    int first = 1;
    for (; first < argc; ++first) {
        std::string arg = argv[first];
        if (arg == "--") {
            ++first;
            break;
        }
        if (arg == "--scenario" && first + 1 < argc)
            scenario = argv[++first];
    }
    if (first >= argc) {
        std::cerr << "usage: school-service-stub --scenario NAME -- TRAINER ARGS...\n";
        return 2;
    }
    char const* dataEnv = std::getenv("VHF_TRAINER_DATA");
    std::filesystem::path data = dataEnv ? dataEnv : std::filesystem::temp_directory_path();
    std::filesystem::path work = data / "school-service";
    std::filesystem::create_directories(work);

    SchoolServiceStub stub(work);
    std::random_device random;
    std::ostringstream made;
    made << "s3a&pass=" << std::hex << random() << random() << " #x";
    std::string const username = "trainer e2e";
    std::string const password = made.str();
    stub.expectAccount(username, password);
    if (scenario != "empty")
        stub.setCountries(R"({"a":[{"resellerId":34,"resellerName":"Spain"},{"resellerId":351,"resellerName":"Portugal"}],"n":2})");
    stub.setSchools(34, R"({"a":[{"resellerId":7,"resellerName":"Escuela N\\\"autica Sur"},{"resellerId":9.8,"resellerName":"Club de Mar"}]})");
    if (scenario == "register-fails")
        stub.setRegisterStatus(500);
    if (scenario == "hold-schools")
        stub.hold("/rest/licenses/getResellerListByCountry");
    if (scenario == "redirect-account") {
        std::string const account = Engine::percentEncode(username) + ":" + Engine::percentEncode(password);
        std::string const server = stub.baseUrl().substr(std::string("https://").size());
        stub.redirect("/rest/licenses/getCountryList",
            "https://" + account + "@" + server + "/accounts/" + Engine::percentEncode(username) + "/" + Engine::percentEncode(password) + "/rest/licenses/getCountryList");
    }

    std::string base = scenario == "down" ? "https://127.0.0.1:" + std::to_string(closedPort()) : stub.baseUrl();
    ::setenv("VHF_TRAINER_SCHOOL_SERVICE_URL", base.c_str(), 1);
    ::setenv("VHF_TRAINER_SCHOOL_SERVICE_USER", username.c_str(), 1);
    ::setenv("VHF_TRAINER_SCHOOL_SERVICE_PASSWORD", password.c_str(), 1);
    ::setenv("VHF_TRAINER_SCHOOL_SERVICE_CA", stub.caFile().c_str(), 1);

    std::filesystem::path outFile = work / "stdout.txt", errFile = work / "stderr.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    if (posix_spawn(&child, argv[first], &actions, nullptr, argv + first, environ) != 0) {
        std::cerr << "school-service-stub: cannot start " << argv[first] << '\n';
        return 2;
    }
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    ::waitpid(child, &status, 0);
    int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128;

    std::string out = readFile(outFile), err = readFile(errFile);
    std::cout << out;
    std::cerr << err;
    if (!out.empty() && out.back() != '\n')
        std::cout << '\n';

    // A request the trainer gave up on may still be in the server's hands.
    stub.stop();
    auto requests = stub.requests();
    std::cout << "service: " << requests.size() << " requests\n";
    for (auto const& r : requests) {
        std::cout << "service: GET " << replaced(replaced(r.path, password, "PASSWORD"), username, "USER");
        for (char const* name : { "langcode", "countryid", "centreID", "platform", "appID" })
            if (r.params.count(name))
                std::cout << ' ' << name << '=' << r.param(name);
        std::string device = r.param("deviceUID");
        if (r.params.count("deviceUID"))
            std::cout << " deviceUID=" << (device.size() == 32 && device.find_first_not_of("0123456789abcdef") == std::string::npos ? "hex32" : device);
        std::cout << '\n';
    }
    std::cout << "service: " << (stub.wrongAccounts() == 0 ? "every request carried the account intact" : "a request carried a wrong account") << '\n';

    // The usage events of the school prompt, without their times.
    std::istringstream events(readFile(data / "analytics.jsonl"));
    for (std::string line; std::getline(events, line);) {
        auto event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_object() && event.value("event", "").find("Nautical School") != std::string::npos)
            std::cout << "analytics: " << event.value("event", "") << ' ' << event["parameters"].dump() << '\n';
    }

    // What the trainer printed, and every file it has in its data folder.
    std::vector<std::pair<std::string, std::string>> places = { { "standard output", out }, { "standard error", err } };
    for (auto const& entry : std::filesystem::recursive_directory_iterator(data))
        if (entry.is_regular_file() && entry.path().parent_path() != work)
            places.emplace_back(std::filesystem::relative(entry.path(), data).string(), readFile(entry.path()));
    bool leaked = false;
    for (auto const& [place, text] : places)
        if (text.find(password) != std::string::npos || text.find("s3a%26pass%3D") != std::string::npos) {
            std::cout << "service: the password leaked into the " << place << '\n';
            leaked = true;
        }
    if (readFile(data / "trainer.log").find(" redirected to ") != std::string::npos)
        std::cout << "service: the log tells the redirect\n";
    if (!leaked)
        std::cout << "service: the password appears in no output and no file of the data folder\n";
    return code;
}
