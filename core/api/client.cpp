// The HTTP transport of ApiClient: building, sending and checking requests on libcurl.
#include "core/api/client.h"

#include <curl/curl.h>

#include <cctype>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "core/api/transport_text.h"
#include "core/base/secret.h"

namespace tarnwell {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kMaxIdleHandles = 4;
constexpr long kMaxRedirects = 10;

void global_init_once() {
  static std::once_flag once;
  std::call_once(once, [] {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    // A peer that closes the connection must not end the process.
    std::signal(SIGPIPE, SIG_IGN);  // NOLINT(cert-err33-c): the previous handler is of no use here
  });
}

// State of one transfer, seen by the curl callbacks.
struct Transfer {
  Clock::time_point head_deadline;
  std::chrono::milliseconds body_timeout{};
  std::optional<Clock::time_point> body_deadline;  // set once the final head arrived
  bool in_head = false;           // between a status line and its blank line
  long head_status = 0;           // status of the head being read
  bool head_has_location = false; // that head names a redirect target
  int heads_completed = 0;        // heads of any status (redirect hops included)
  bool final_head = false;        // a head that is not followed arrived
  bool timed_out = false;
  std::size_t body_cap = kMaxReplyBody;
  bool too_large = false;         // the body passed `body_cap`; the transfer was stopped
  std::string body;
};

// libcurl follows a Location of every 3xx reply but 304.
bool is_followed_redirect(long status) { return status >= 300 && status < 400 && status != 304; }

std::size_t on_header(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const std::size_t n = size * count;
  std::string_view line(data, n);
  if (line.starts_with("HTTP/")) {
    t->in_head = true;
    t->head_has_location = false;
    t->head_status = 0;
    // "HTTP/1.1 200 OK": the status is the second token.
    const auto sp = line.find(' ');
    if (sp != std::string_view::npos) t->head_status = std::strtol(std::string(line.substr(sp + 1, 3)).c_str(), nullptr, 10);
    return n;
  }
  if (!t->in_head) return n;
  if (line == "\r\n" || line == "\n") {
    t->in_head = false;
    if (t->head_status >= 200) ++t->heads_completed;
    const bool followed = is_followed_redirect(t->head_status) && t->head_has_location;
    if (t->head_status >= 200 && !followed) {
      t->final_head = true;
      t->body_deadline = Clock::now() + t->body_timeout;
    }
    return n;
  }
  if (line.size() >= 9) {
    std::string name(line.substr(0, 9));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (name == "location:") t->head_has_location = true;
  }
  return n;
}

std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const std::size_t n = size * count;
  if (n > t->body_cap - t->body.size()) {
    t->too_large = true;
    return 0;  // stops the transfer (CURLE_WRITE_ERROR)
  }
  t->body.append(data, n);
  return n;
}

int on_progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* t = static_cast<Transfer*>(user);
  const auto now = Clock::now();
  const bool late = t->final_head ? (t->body_deadline && now >= *t->body_deadline) : now >= t->head_deadline;
  if (late) {
    t->timed_out = true;
    return 1;  // abort the transfer
  }
  return 0;
}

// A header value must not hold control characters (tab allowed).
bool header_value_allowed(std::string_view value) {
  for (const char ch : value) {
    const auto b = static_cast<unsigned char>(ch);
    if ((b < 32 && b != '\t') || b == 127) return false;
  }
  return true;
}

const char* env_value(const char* lower, const char* upper) {
  if (const char* v = std::getenv(lower); v != nullptr && *v != '\0') return v;
  if (upper != nullptr) {
    if (const char* v = std::getenv(upper); v != nullptr && *v != '\0') return v;
  }
  return nullptr;
}

// Proxies come from the environment only: "http_proxy"/"HTTP_PROXY" for http,
// "https_proxy"/"HTTPS_PROXY" for https, else "all_proxy"/"ALL_PROXY". The upper-case
// HTTP_PROXY is ignored inside a CGI request, where a client could set it.
std::string proxy_for(bool https) {
  const bool cgi = std::getenv("REQUEST_METHOD") != nullptr;
  const char* v = https ? env_value("https_proxy", "HTTPS_PROXY") : env_value("http_proxy", cgi ? nullptr : "HTTP_PROXY");
  if (v == nullptr) v = env_value("all_proxy", "ALL_PROXY");
  return v == nullptr ? std::string() : std::string(v);
}

struct UrlDeleter {
  void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
// Header lines may carry the bearer token: they are zeroed before they are freed.
struct SlistDeleter {
  void operator()(curl_slist* l) const {
    for (curl_slist* at = l; at != nullptr; at = at->next) sodium_memzero(at->data, std::strlen(at->data));
    curl_slist_free_all(l);
  }
};

// Parses the joined request address; answers the address as libcurl writes it.
Result<std::string, ApiError> parse_request_url(const std::string& joined, bool* https) {
  std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
  if (!url) return fail(ApiError::network(std::string(kBuilderError)));
  const CURLUcode rc = curl_url_set(url.get(), CURLUPART_URL, joined.c_str(), 0);
  if (rc == CURLUE_NO_HOST) return fail(ApiError::network(with_url(kBuilderError, joined)));
  if (rc != CURLUE_OK) return fail(ApiError::network(std::string(kBuilderError)));
  char* text = nullptr;
  if (curl_url_get(url.get(), CURLUPART_URL, &text, 0) != CURLUE_OK || text == nullptr) {
    return fail(ApiError::network(std::string(kBuilderError)));
  }
  std::string full(text);
  curl_free(text);
  char* scheme = nullptr;
  std::string scheme_text;
  if (curl_url_get(url.get(), CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK && scheme != nullptr) {
    scheme_text = scheme;
    curl_free(scheme);
  }
  if (scheme_text != "http" && scheme_text != "https") return fail(ApiError::network(with_url(kBuilderError, full)));
  *https = scheme_text == "https";
  return full;
}

}  // namespace

struct ApiClient::Handle {
  CURL* curl = nullptr;
};

ApiClient::ApiClient(std::string base_url, ClientOptions options)
    : base_url_(std::move(base_url)), options_(std::move(options)) {
  global_init_once();
  while (!base_url_.empty() && base_url_.back() == '/') base_url_.pop_back();
  // One handle up front, so the first request finds the client ready.
  release_handle(acquire_handle(Repeat::Harmless), Repeat::Harmless);
}

ApiClient::~ApiClient() {
  for (Handle* h : idle_handles_) {
    curl_easy_cleanup(h->curl);
    delete h;  // NOLINT(cppcoreguidelines-owning-memory): the pool owns raw handles
  }
  wipe_string(token_);
}

ApiClient::Handle* ApiClient::acquire_handle(Repeat repeat) {
  if (repeat == Repeat::Harmless) {
    std::lock_guard lock(pool_mutex_);
    if (!idle_handles_.empty()) {
      Handle* h = idle_handles_.back();
      idle_handles_.pop_back();
      return h;
    }
  }
  CURL* curl = curl_easy_init();
  if (curl == nullptr) std::abort();  // out of memory: nothing sensible to report
  return new Handle{curl};  // NOLINT(cppcoreguidelines-owning-memory): release_handle pools or frees it
}

void ApiClient::release_handle(Handle* handle, Repeat repeat) {
  if (repeat == Repeat::Harmless) {
    std::lock_guard lock(pool_mutex_);
    if (idle_handles_.size() < kMaxIdleHandles) {
      idle_handles_.push_back(handle);
      return;
    }
  }
  curl_easy_cleanup(handle->curl);
  delete handle;  // NOLINT(cppcoreguidelines-owning-memory): the pool owns raw handles
}

void ApiClient::set_token(std::string_view token) {
  std::string fresh(token);
  {
    std::lock_guard lock(token_mutex_);
    token_.swap(fresh);
  }
  wipe_string(fresh);
}

std::string ApiClient::token() const {
  std::lock_guard lock(token_mutex_);
  return token_;
}

Result<ApiReply, ApiError> ApiClient::send(Method method, std::string_view path, const nlohmann::json* body,
                                           bool authenticated, Repeat repeat) {
  const std::string joined = base_url_ + "/api/v1" + std::string(path);
  bool https = false;
  auto parsed = parse_request_url(joined, &https);
  if (!parsed) return fail(std::move(parsed.error()));
  const std::string& url = parsed.value();

  std::unique_ptr<curl_slist, SlistDeleter> headers;
  auto add_header = [&headers](const char* line) {
    curl_slist* next = curl_slist_append(headers.get(), line);
    if (next == nullptr) std::abort();  // out of memory
    (void)headers.release();
    headers.reset(next);
  };
  add_header("Accept: */*");
  add_header("Expect:");  // no "100-continue" round trip
  if (body != nullptr) add_header("Content-Type: application/json");
  if (authenticated) {
    std::string token;
    {
      std::lock_guard lock(token_mutex_);
      token = token_;
    }
    const bool allowed = header_value_allowed(token);
    std::string line = allowed ? "Authorization: Bearer " + token : std::string();
    wipe_string(token);
    if (!allowed) return fail(ApiError::network(std::string(kBuilderError)));
    add_header(line.c_str());
    wipe_string(line);
  }
  std::string payload = body != nullptr ? encode_request_body(*body) : std::string();

  Handle* handle = acquire_handle(repeat);
  CURL* curl = handle->curl;
  curl_easy_reset(curl);

  Transfer t;
  const auto start = Clock::now();
  t.head_deadline = start + options_.head_timeout;
  t.body_timeout = options_.body_timeout;
  t.body_cap = options_.max_reply_body;

  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  // The new handle of a `Once` request has no connection to reuse; closing each one
  // after use keeps a redirect hop from reusing the previous hop's connection.
  if (repeat == Repeat::Once) curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
  curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
  // Never downgrade from https to http on a redirect.
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, https ? "https" : "http,https");
  // The Authorization header is not sent to another host after a redirect.
  curl_easy_setopt(curl, CURLOPT_UNRESTRICTED_AUTH, 0L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!options_.ca_file.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, options_.ca_file.c_str());
  const std::string proxy = proxy_for(https);
  curl_easy_setopt(curl, CURLOPT_PROXY, proxy.c_str());  // "" = no proxy
  if (const char* no_proxy = env_value("no_proxy", "NO_PROXY")) curl_easy_setopt(curl, CURLOPT_NOPROXY, no_proxy);
  // A proxy's answer to CONNECT is not the server's reply head.
  curl_easy_setopt(curl, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, on_header);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &t);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, on_body);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
  // A reply that announces a longer body is refused before any of it is read.
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options_.max_reply_body));
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, on_progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options_.head_timeout.count()));
  // Backstop only; the progress callback enforces the two deadlines.
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS,
                   static_cast<long>((options_.head_timeout + options_.body_timeout).count() + 2000));
  switch (method) {
    case Method::Get:
      curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
      break;
    case Method::Post:
      curl_easy_setopt(curl, CURLOPT_POST, 1L);
      break;
    case Method::Put:
      curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "PUT");
      break;
    case Method::Delete:
      curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "DELETE");
      break;
  }
  if (body != nullptr) {
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, payload.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(payload.size()));
  }

  const CURLcode rc = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  // Nothing of this request may stay in the handle: headers and body go now.
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, nullptr);
  release_handle(handle, repeat);
  wipe_string(payload);

  ApiReply reply;
  reply.url = url;
  if (rc == CURLE_OK) {
    reply.status = status;
    reply.body = std::move(t.body);
    return check_status(std::move(reply));
  }
  if (t.too_large || rc == CURLE_FILESIZE_EXCEEDED) {
    // Announced or received beyond the cap: the head is answered, the body is not kept.
    reply.status = status;
    reply.body_state = ApiReply::BodyState::TooLarge;
    sodium_memzero(t.body.data(), t.body.size());
    return check_status(std::move(reply));
  }
  if (t.final_head) {
    // The head arrived; the body did not arrive whole.
    reply.status = status;
    reply.body_state = t.timed_out || rc == CURLE_OPERATION_TIMEDOUT ? ApiReply::BodyState::TimedOut
                                                                     : ApiReply::BodyState::Failed;
    sodium_memzero(t.body.data(), t.body.size());
    return check_status(std::move(reply));
  }
  return fail(ApiError::network(transport_failure_text(rc, t.heads_completed > 0, url)));
}

Result<ApiReply, ApiError> ApiClient::check_status(ApiReply reply) {
  if (reply.status >= 200 && reply.status <= 299) return reply;
  if (reply.status == 401) return fail(ApiError::unauthorized());
  if (reply.status == 409) return fail(ApiError::conflict());
  if (reply.status == 429) return fail(ApiError::rate_limited());
  const std::string text =
      reply.body_state == ApiReply::BodyState::Complete ? lossy_text(reply.body) : std::string();
  return fail(ApiError::server("HTTP " + std::to_string(reply.status) + ": " + text));
}

Result<ApiReply, ApiError> ApiClient::post_json(std::string_view path, const nlohmann::json& body,
                                                bool authenticated, Repeat repeat) {
  return send(Method::Post, path, &body, authenticated, repeat);
}

Status<ApiError> ApiClient::put_json(std::string_view path, const nlohmann::json& body) {
  auto r = send(Method::Put, path, &body, true, Repeat::Harmless);
  if (!r) return fail(std::move(r.error()));
  return {};
}

Status<ApiError> ApiClient::del(std::string_view path) {
  auto r = send(Method::Delete, path, nullptr, true, Repeat::Once);
  if (!r) return fail(std::move(r.error()));
  return {};
}

Result<ApiReply, ApiError> ApiClient::get(std::string_view path) {
  return send(Method::Get, path, nullptr, true, Repeat::Harmless);
}

}  // namespace tarnwell
