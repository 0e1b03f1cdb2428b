#include "platform/BusProbe.h"

#include <dbus/dbus.h>
#include <xcb/xcb.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <poll.h>
#include <string_view>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace tessivarne {

namespace {

using Clock = std::chrono::steady_clock;

// A question asked in a child process, which writes what it finds on a pipe,
// a line each ("KEY VALUE").
class Question {
public:
    Question() = default;
    Question(const Question&) = delete;
    Question& operator=(const Question&) = delete;

    // The child ends however the question does: it is killed when still
    // asking, and reaped.
    ~Question()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        if (m_pipe >= 0)
            close(m_pipe);
    }

    void start(const std::function<void(int)>& ask)
    {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0)
            return;
        const pid_t pid = fork();
        if (pid == 0) {
            // libdbus and xcb are to say nothing on the program's stderr.
            const int null = open("/dev/null", O_WRONLY);
            if (null >= 0)
                dup2(null, STDERR_FILENO);
            close(ends[0]);
            ask(ends[1]);
            _exit(0);
        }
        close(ends[1]);
        if (pid < 0) {
            close(ends[0]);
            return;
        }
        m_pid = pid;
        m_pipe = ends[0];
    }

    bool asked() const { return m_pid > 0; }
    int pipe() const { return m_pipe; }

    // Takes what the child wrote; at its end, closes the pipe.
    void read()
    {
        std::array<char, 512> chunk;
        const ssize_t n = ::read(m_pipe, chunk.data(), chunk.size());
        if (n > 0) {
            m_said.append(chunk.data(), std::size_t(n));
        } else if (n == 0 || errno != EINTR) {
            close(m_pipe);
            m_pipe = -1;
        }
    }

    // The value of the whole line that starts with key, or nullopt.
    std::optional<std::string> said(std::string_view key) const
    {
        std::size_t start = 0;
        for (std::size_t end; (end = m_said.find('\n', start)) != std::string::npos; start = end + 1) {
            const std::string_view line = std::string_view(m_said).substr(start, end - start);
            if (line.size() > key.size() && line.substr(0, key.size()) == key && line[key.size()] == ' ')
                return std::string(line.substr(key.size() + 1));
        }
        return std::nullopt;
    }

private:
    pid_t m_pid = -1;
    int m_pipe = -1;
    std::string m_said;
};

// In a child: one line to the parent. A line is far below PIPE_BUF, so it
// arrives whole.
void tell(int out, const std::string& key, const std::string& value)
{
    const std::string line = key + ' ' + value + '\n';
    [[maybe_unused]] const ssize_t written = write(out, line.data(), line.size());
}

std::string environmentText(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// A method call on the bus, and its reply; null for an error. It waits as
// long as the bus takes: the child is ended when the time is up.
DBusMessage* call(DBusConnection* bus, const char* service, const char* path, const char* interface,
                  const char* method, const char* argument)
{
    DBusMessage* message = dbus_message_new_method_call(service, path, interface, method);
    if (!message)
        return nullptr;
    if (argument)
        dbus_message_append_args(message, DBUS_TYPE_STRING, &argument, DBUS_TYPE_INVALID);
    DBusMessage* reply =
        dbus_connection_send_with_reply_and_block(bus, message, DBUS_TIMEOUT_INFINITE, nullptr);
    dbus_message_unref(message);
    return reply;
}

// The accessibility bus's address as org.a11y.Bus tells it on the session
// bus; empty where that name has no owner. Only a name with an owner is
// asked, as Qt's bridge does: a call to one without would make the session
// bus start the service.
std::string launcherAddress(DBusConnection* session)
{
    DBusMessage* owned =
        call(session, DBUS_SERVICE_DBUS, DBUS_PATH_DBUS, DBUS_INTERFACE_DBUS, "NameHasOwner", "org.a11y.Bus");
    dbus_bool_t hasOwner = false;
    if (!owned || !dbus_message_get_args(owned, nullptr, DBUS_TYPE_BOOLEAN, &hasOwner, DBUS_TYPE_INVALID)
        || !hasOwner)
        return {};
    DBusMessage* told = call(session, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", nullptr);
    const char* address = nullptr;
    if (!told || !dbus_message_get_args(told, nullptr, DBUS_TYPE_STRING, &address, DBUS_TYPE_INVALID))
        return {};
    return address;
}

// A bus, as libdbus connects Qt to one: the connection, then Hello. Null
// where it refused, or is not there.
DBusConnection* connectTo(const std::string& address)
{
    DBusConnection* bus = dbus_connection_open_private(address.c_str(), nullptr);
    if (bus && !dbus_bus_register(bus, nullptr)) {
        dbus_connection_close(bus);
        dbus_connection_unref(bus);
        return nullptr;
    }
    return bus;
}

// In a child: the session bus; then, if asked, the accessibility bus's
// address it tells. Lines "session answered|absent" and "launcher ADDRESS"
// (empty for none).
void askSession(int out, const std::string& address, bool launcher)
{
    DBusConnection* bus = connectTo(address);
    tell(out, "session", bus ? "answered" : "absent");
    if (bus && launcher)
        tell(out, "launcher", launcherAddress(bus));
}

// In a child: a bus, as QDBusConnection::connectToBus() connects to it. Line
// "bus answered|absent".
void askBus(int out, const std::string& address)
{
    tell(out, "bus", connectTo(address) ? "answered" : "absent");
}

// The session bus's address as libdbus finds it for Qt's
// QDBusConnection::sessionBus(): DBUS_SESSION_BUS_ADDRESS, else the socket
// "bus" in XDG_RUNTIME_DIR when it is the user's. Empty where there is
// none: libdbus would then try to start a bus (autolaunch), which is left to
// it.
std::string sessionAddress()
{
    if (const char* named = std::getenv("DBUS_SESSION_BUS_ADDRESS"))
        return named;
    const std::string runtime = environmentText("XDG_RUNTIME_DIR");
    if (runtime.empty())
        return {};
    const std::string path = runtime + "/bus";
    struct stat status = {};
    if (stat(path.c_str(), &status) != 0 || status.st_uid != getuid() || !S_ISSOCK(status.st_mode))
        return {};
    char* escaped = dbus_address_escape_value(path.c_str());
    if (!escaped)
        return {};
    const std::string address = std::string("unix:path=") + escaped;
    dbus_free(escaped);
    return address;
}

// The X root window's AT_SPI_BUS property, which at-spi-bus-launcher sets:
// of the default screen's root, as Qt's xcb platform reads it.
std::string rootWindowAddress()
{
    int screenNumber = 0;
    xcb_connection_t* x = xcb_connect(nullptr, &screenNumber);
    std::string address;
    if (xcb_connection_has_error(x) == 0) {
        const std::string_view name = "AT_SPI_BUS";
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(x, xcb_intern_atom(x, 1, uint16_t(name.size()), name.data()), nullptr);
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x));
        for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
            xcb_screen_next(&screens);
        if (atom && atom->atom != XCB_ATOM_NONE && screens.rem > 0) {
            xcb_get_property_reply_t* property = xcb_get_property_reply(
                x, xcb_get_property(x, 0, screens.data->root, atom->atom, XCB_ATOM_STRING, 0, 1024), nullptr);
            if (property && property->format == 8)
                address.assign(static_cast<const char*>(xcb_get_property_value(property)),
                               std::size_t(xcb_get_property_value_length(property)));
            std::free(property);
        }
        std::free(atom);
    }
    xcb_disconnect(x);
    // A line to the parent: the address ends at a line's end.
    return address.substr(0, address.find_first_of(std::string_view("\n\0", 2)));
}

// In a child: the accessibility bus where Qt's bridge looks first, the one
// named, else the root window's. Lines "address ADDRESS" (empty for none),
// then as askBus() for one.
void askAccessibility(int out, const std::string& named, bool readRootWindow)
{
    const std::string address = !named.empty() ? named : readRootWindow ? rootWindowAddress() : std::string();
    tell(out, "address", address);
    if (!address.empty())
        askBus(out, address);
}

// Waits, until the deadline, for one of the questions still asked to tell
// something, and takes it. False when none is left to wait for, or the time
// is up.
bool waitForAnswers(const std::vector<Question*>& questions, Clock::time_point deadline)
{
    std::vector<pollfd> pipes;
    for (Question* q : questions) {
        if (q->pipe() >= 0)
            pipes.push_back({q->pipe(), POLLIN, 0});
    }
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (pipes.empty() || left.count() <= 0)
        return false;
    if (poll(pipes.data(), pipes.size(), int(left.count())) < 0)
        return errno == EINTR;
    for (Question* q : questions) {
        for (const pollfd& p : pipes) {
            if (p.fd == q->pipe() && p.revents != 0)
                q->read();
        }
    }
    return true;
}

BusReply replyOf(const Question& question, std::string_view key)
{
    if (!question.asked())
        return BusReply::Absent;
    const std::optional<std::string> reply = question.said(key);
    if (!reply)
        return BusReply::Silent;
    return *reply == "answered" ? BusReply::Answered : BusReply::Absent;
}

// What the answers say, as Qt 6.4's bridge would meet the buses. With no
// address named, it gives up without a session bus; with one, it connects
// to the root window's address, or else to the one org.a11y.Bus tells when
// it tells it. That service itself it only asks, and waits for no answer.
BusFindings findingsOf(bool named, const Question& session, const Question& accessibility,
                       const Question& fromLauncher)
{
    BusFindings found;
    found.session = replyOf(session, "session");
    if (!named && found.session == BusReply::Absent)
        return found;
    const std::optional<std::string> address = accessibility.said("address");
    const std::optional<std::string> launcher = session.said("launcher");
    if (address && !address->empty())
        found.accessibility = replyOf(accessibility, "bus");
    else if (launcher && !launcher->empty())
        found.accessibility = fromLauncher.asked() ? replyOf(fromLauncher, "bus") : BusReply::Silent;
    return found;
}

}  // namespace

BusProbe::BusProbe(std::chrono::milliseconds within, bool readRootWindow)
{
    const Clock::time_point deadline = Clock::now() + within;
    const std::string named = environmentText("AT_SPI_BUS_ADDRESS");
    const std::string sessionAt = sessionAddress();
    Question session, accessibility, fromLauncher;
    // Nothing to ask, no child: where no bus is named, the probe costs nothing.
    if (!sessionAt.empty())
        session.start(
            [&sessionAt, launcher = named.empty()](int out) { askSession(out, sessionAt, launcher); });
    // With no address named, Qt's bridge looks no further without a session bus.
    if (!named.empty() || session.asked())
        accessibility.start(
            [&named, readRootWindow](int out) { askAccessibility(out, named, readRootWindow); });
    do {
        // Neither named nor on the root window: the address org.a11y.Bus
        // tells is asked as soon as it is known.
        const std::optional<std::string> launcher = session.said("launcher");
        if (!fromLauncher.asked() && accessibility.said("address") == "" && launcher && !launcher->empty())
            fromLauncher.start([address = *launcher](int out) { askBus(out, address); });
    } while (waitForAnswers({&session, &accessibility, &fromLauncher}, deadline));
    m_findings = findingsOf(!named.empty(), session, accessibility, fromLauncher);
}

}  // namespace tessivarne
