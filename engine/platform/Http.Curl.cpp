// Web requests over libcurl, on a small pool of worker threads.

#include "engine/platform/Http.h"

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/EventLog.h"
#include "engine/platform/Completions.h"
#include "engine/platform/Crypto.h"

namespace engine {
namespace {

constexpr size_t kWorkers = 4;

// The caller holds the request too, so a worker only reads its method and address; Complete fills
// it in later, on delivery.
struct Job {
  HttpHandle request;
  std::string body;
  HttpHeaders headers;
  HttpOptions options;
};

struct Transfer {
  std::string received;
  size_t limit = 0;
  bool overflowed = false;
  const std::atomic<bool>* stopping = nullptr;
};

// Curl may call this many times for one reply. The limit is inclusive: with a limit of 10 and 8
// bytes held, a chunk of 2 is kept, while one of 3 sets overflowed and ends the transfer.
size_t OnReceive(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const size_t length = size * count;
  if (transfer->received.size() + length > transfer->limit) {
    transfer->overflowed = true;
    return 0;  // makes curl stop with a write error
  }
  transfer->received.append(data, length);
  return length;
}

// A non-zero answer makes curl abort the transfer. Curl calls this about once a second even when
// no data moves, so a stalled request also notices the stop.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(user)->stopping->load() ? 1 : 0;
}

bool HasLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

bool IsWebAddress(const std::string& url) {
  auto lower = [&](size_t n) {
    std::string head = url.substr(0, n);
    for (char& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return head;
  };
  return lower(7) == "http://" || lower(8) == "https://";
}

// Returns the reason to refuse the job, or an empty text. A line break would let a value start a
// header of its own, and a colon in a name would move the point where name and value part.
std::string CheckJob(const Job& job) {
  if (!IsWebAddress(job.request->Url())) return "only http and https addresses are fetched";
  if (HasLineBreak(job.request->Url())) return "the address holds a line break";
  for (const auto& [name, value] : job.headers) {
    if (name.empty() || HasLineBreak(name) || HasLineBreak(value) || name.find(':') != std::string::npos) {
      return "invalid header \"" + name + "\"";
    }
  }
  return {};
}

// Runs on a worker and blocks until the transfer ends. Failures come back as error text with
// status 0; a reply such as a 404 is no failure here, so its status and body are kept and error
// stays empty.
HttpResponse Perform(const Job& job, const std::atomic<bool>& stopping) {
  HttpResponse response;
  if (std::string problem = CheckJob(job); !problem.empty()) {
    response.error = problem;
    return response;
  }
  CURL* curl = curl_easy_init();
  if (!curl) {
    response.error = "cannot start a web request";
    return response;
  }
  Transfer transfer;
  transfer.limit = job.options.maxBodyBytes;
  transfer.stopping = &stopping;
  char errorText[CURL_ERROR_SIZE] = {};
  curl_slist* headerList = nullptr;
  for (const auto& [name, value] : job.headers)
    headerList = curl_slist_append(headerList, (name + ": " + value).c_str());

  curl_easy_setopt(curl, CURLOPT_URL, job.request->Url().c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // CheckJob saw only the first address; this holds redirect targets to the same two protocols.
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  // Keeps curl from using signals for its time-outs, which does not work with several threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_NOPROXY, "127.0.0.1,localhost");  // loopback never goes through a proxy
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(job.options.timeout.count()));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnReceive);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headerList);
  if (job.request->GetMethod() == HttpRequest::Method::Post) {
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    // Curl keeps this pointer without copying, so job must outlive the transfer; the explicit size
    // below lets a body hold zero bytes.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, job.body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.body.size()));
  }

  const CURLcode code = curl_easy_perform(curl);
  if (code == CURLE_OK) {
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    response.body = job.request->GetMethod() == HttpRequest::Method::GetBytes
                        ? std::move(transfer.received)
                        : Crypto::DecodeUtf8Lossy(Crypto::View(transfer.received));
  } else if (transfer.overflowed) {
    // Tested before the code, because curl reports the refused chunk only as a general write
    // error.
    response.error = "reply longer than " + std::to_string(job.options.maxBodyBytes) + " bytes";
  } else if (code == CURLE_ABORTED_BY_CALLBACK) {
    response.error = "shut down";
  } else if (code == CURLE_OPERATION_TIMEDOUT) {
    response.error = "timed out after " + std::to_string(job.options.timeout.count()) + " ms";
  } else {
    response.error = errorText[0] ? errorText : curl_easy_strerror(code);
  }
  curl_slist_free_all(headerList);
  curl_easy_cleanup(curl);
  return response;
}

class WorkerPool {
 public:
  void Submit(Job job) {
    std::lock_guard lock(mutex_);
    if (workers_.empty()) Start();
    queue_.push_back(std::move(job));
    wake_.notify_one();
  }

  // Workers leave only once the queue is empty, so jobs still waiting are taken too and, with
  // stopping_ set, are cut off through OnProgress; each still posts a completion.
  void Stop() {
    std::vector<std::thread> workers;
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
      // Taken out under the lock but joined without it, since workers need the mutex to wake and
      // leave. The emptied list makes the next Submit start new threads.
      workers.swap(workers_);
      wake_.notify_all();
    }
    for (auto& worker : workers) worker.join();
    std::lock_guard lock(mutex_);
    stopping_ = false;
  }

  ~WorkerPool() { Stop(); }

 private:
  // Called with mutex_ held. The pool can start again after a Stop, but curl's global set-up runs
  // once per process.
  void Start() {
    static std::once_flag global;
    std::call_once(global, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    for (size_t i = 0; i < kWorkers; ++i) workers_.emplace_back([this] { Run(); });
  }

  void Run() {
    while (true) {
      Job job;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;
        job = std::move(queue_.front());
        queue_.pop_front();
      }
      HttpResponse response = Perform(job, stopping_);
      // The lambda holds the handle, so the request lives until delivery even if its caller let go
      // of it.
      Completions::Post([request = job.request, response = std::move(response)]() mutable {
        request->Complete(std::move(response));
      });
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> queue_;
  std::vector<std::thread> workers_;
  // Running transfers read this without the mutex, hence atomic.
  std::atomic<bool> stopping_{false};
};

WorkerPool& Pool() {
  static WorkerPool pool;
  return pool;
}

// A bad address is not refused here: it fails on a worker and arrives as a completion like any
// other result.
HttpHandle Submit(HttpRequest::Method method, const std::string& url, std::string body, HttpHeaders headers,
                  const HttpOptions& options) {
  auto request = std::make_shared<HttpRequest>(method, url);
  // The address only: bodies and headers may carry signatures.
  EventLog::Record("web", std::string(method == HttpRequest::Method::Post ? "POST " : "GET ") + url);
  Http::Started();
  Pool().Submit(Job{request, std::move(body), std::move(headers), options});
  return request;
}

}  // namespace

HttpHandle Http::GetText(const std::string& url, const HttpOptions& options) {
  return Submit(HttpRequest::Method::GetText, url, {}, {}, options);
}

HttpHandle Http::GetBytes(const std::string& url, const HttpOptions& options) {
  return Submit(HttpRequest::Method::GetBytes, url, {}, {}, options);
}

HttpHandle Http::Post(const std::string& url, std::string body, HttpHeaders headers, const HttpOptions& options) {
  return Submit(HttpRequest::Method::Post, url, std::move(body), std::move(headers), options);
}

void Http::Shutdown() {
  // Joining the workers first means none of them can post a result after the count is cleared.
  Pool().Stop();
  // What was aborted is delivered to nobody once the engine clears its completions.
  while (InFlight() > 0) Delivered();
}

}  // namespace engine
