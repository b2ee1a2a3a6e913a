/*
 * Carries web requests over Qt's network classes and reports them through the fields of
 * WebTransfer, which the caller polls. Start checks the address and the headers, builds one
 * QNetworkRequest and hands it to a transfer, which sends it from its constructor. From there the
 * reply's signals drive the work: they update the byte counts, follow redirects with a new reply
 * each, and at the end fill Response. A filled Response ends the transfer, and the finished
 * handler then leaves it alone.
 */
#include "platform/web/Web.h"
#include "platform/web/WebTransport.h"

#include <QDesktopServices>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

namespace Qingya {
namespace {

constexpr int MaxRedirects = 10;

// Asked for the first address and again for each redirect target, so the rule holds along the
// whole way.
bool MayVisit(const QUrl& url, bool secureOnly) {
    const auto address = url.toEncoded().toStdString();
    return secureOnly ? Web::IsSecure(address) : Web::IsWebAddress(address);
}

// Follows redirects itself, one new reply a hop: Qt's own following asks for the addresses after the
// second hop several times over and ends with no reply at all.
class NetworkTransfer final : public WebTransfer {
public:
    NetworkTransfer(QNetworkAccessManager& network, QNetworkRequest wire, const WebRequest& request)
        : _network(&network),
          _method(QByteArray::fromStdString(request.Method)),
          _body(QByteArray::fromStdString(request.Body)),
          _maxReplyBytes(request.MaxReplyBytes),
          _secureOnly(request.SecureOnly),
          _wire(std::move(wire)) {
        Send();
        // The transfer's own time-out only measures silence: a byte now and then would hold it for ever.
        if (request.Deadline) {
            // Started once, in the constructor, so the deadline spans all redirect hops, while the
            // transfer time-out applies to each hop anew. With _connections as its context the
            // timer cannot fire after the transfer is gone.
            QTimer::singleShot(*request.Deadline, &_connections, [this] {
                if (!Response) {
                    Abandon("Request timeout: the reply did not arrive in time");
                }
            });
        }
    }

    ~NetworkTransfer() override { Drop(); }

private:
    void Send() {
        _reply = _method == "GET" ? _network->get(_wire) : _network->sendCustomRequest(_wire, _method, _body);
        ReceivedBytes = TotalBytes = 0;
        // Qt reports -1 for an unknown length; stored as 0 it makes Progress answer 0.
        QObject::connect(_reply, &QNetworkReply::downloadProgress, &_connections,
                         [this](qint64, qint64 total) { TotalBytes = std::max<std::int64_t>(total, 0); });
        QObject::connect(_reply, &QNetworkReply::readyRead, &_connections, [this] {
            // Nothing is read before Outcome, so the bytes waiting are all that this hop has
            // brought. With a limit of 1000, a reply of 1000 bytes still passes and one of 1001 is
            // abandoned.
            ReceivedBytes = _reply->bytesAvailable();
            if (ReceivedBytes > _maxReplyBytes) {
                Abandon("The reply is longer than expected");
            }
        });
        QObject::connect(_reply, &QNetworkReply::finished, &_connections, [this] {
            // Abandon sets Response and then aborts, which ends in this signal too. Without the
            // first test Outcome would overwrite the reason.
            if (!Response && !FollowRedirect()) {
                Response = Outcome();
            }
        });
    }

    // Lets go of the reply, which may still be inside one of its signals.
    void Drop() {
        if (_reply) {
            // Aborting emits finished at once, so the handlers are cut off first; otherwise a
            // dropped reply would be taken for an outcome.
            _reply->disconnect(&_connections);
            _reply->abort();
            _reply->deleteLater();
        }
    }

    // False when the reply is not a redirect and is the answer.
    bool FollowRedirect() {
        const int status = _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QVariant location = _reply->attribute(QNetworkRequest::RedirectionTargetAttribute);
        // A 3xx reply without a location, such as a plain 304, is no redirect here and reaches the
        // caller as a protocol error.
        if (_reply->error() != QNetworkReply::NoError || !location.isValid() ||
            !(status == 301 || status == 302 || status == 303 || status == 307 || status == 308)) {
            return false;
        }
        const QUrl from = _reply->url();
        // The location may be relative, so it is resolved against the address that sent it.
        const QUrl to = from.resolved(location.toUrl());
        // The tenth redirect is still followed; the eleventh fails.
        if (++_redirects > MaxRedirects) {
            Response = WebResponse::ConnectionFailure(
                fmt::format("Too many redirects: more than {}, or a loop", MaxRedirects));
            return true;
        }
        // The second test applies without SecureOnly too: http may lead to https, but not the
        // other way round.
        if (!MayVisit(to, _secureOnly) || (from.scheme() == "https" && to.scheme() != "https")) {
            Response = WebResponse::ConnectionFailure("Redirected to an address that is not allowed");
            return true;
        }
        // A transfer can outlive the transport that owns the manager, and the QPointer is null
        // then.
        if (!_network) {
            Response = WebResponse::ConnectionFailure("The network is gone");
            return true;
        }
        // Only 307 and 308 keep the method and its body; after the others the new address is read.
        if (status != 307 && status != 308 && _method != "HEAD") {
            _method = "GET";
            _body.clear();
            _wire.setHeader(QNetworkRequest::ContentTypeHeader, QVariant());
        }
        _wire.setUrl(to);
        // Drop works on _reply, so it has to run before Send puts the next reply there.
        Drop();
        Send();
        return true;
    }

    void Abandon(std::string reason) {
        Response = WebResponse::ConnectionFailure(std::move(reason));
        // Queued, because the reply goes on using itself after the signal that brought us here.
        QMetaObject::invokeMethod(_reply.data(), &QNetworkReply::abort, Qt::QueuedConnection);
    }

    WebResponse Outcome() const {
        const auto error = _reply->error();
        // A transfer time-out ends with this error. The aborts made by this class do not get here,
        // since Response is set or the handlers are disconnected by then.
        if (error == QNetworkReply::OperationCanceledError) {
            return WebResponse::ConnectionFailure("Request timeout");
        }
        // A reply that breaks off still has its status of 200.
        const int status = _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Qt calls a 404 an error as well, but it has a status and a body, so it goes out as a
        // reply. With no status at all toInt gives 0, and the error counts as a failed connection.
        if (error != QNetworkReply::NoError && status < 400) {
            return WebResponse::ConnectionFailure(_reply->errorString().toStdString());
        }
        return WebResponse::Reply(status, _reply->readAll().toStdString());
    }

    QPointer<QNetworkAccessManager> _network;
    QByteArray _method;
    QByteArray _body;
    std::int64_t _maxReplyBytes;
    bool _secureOnly;
    QNetworkRequest _wire;
    int _redirects = 0;
    QPointer<QNetworkReply> _reply;
    // Context of the signal connections and the timer, as the transfer itself is no QObject.
    QObject _connections;
};

class NetworkTransport final : public WebTransport {
public:
    std::shared_ptr<WebTransfer> Start(const WebRequest& request) override {
        const QUrl url(QString::fromStdString(request.Url));
        if (!MayVisit(url, request.SecureOnly)) {
            return WebTransfer::Finished(WebResponse::ConnectionFailure("The address is not allowed"));
        }
        QNetworkRequest wire(url);
        // Lets a redirect finish like any other reply, for FollowRedirect to judge.
        wire.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        wire.setTransferTimeout(static_cast<int>(request.Timeout.count()));
        for (const auto& [name, value] : request.Headers) {
            // A line break inside a header would end it early and begin another.
            if ((name + value).find_first_of("\r\n") != std::string::npos) {
                return WebTransfer::Finished(WebResponse::ConnectionFailure("A header holds a line break"));
            }
            wire.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
        }

        if (!_network) {
            _network = std::make_unique<QNetworkAccessManager>();
        }
        return std::make_shared<NetworkTransfer>(*_network, std::move(wire), request);
    }

    // A system that cannot tell counts as connected, and the request itself finds out.
    NetworkReachability Reachability() override {
        if (!QNetworkInformation::loadDefaultBackend()) {
            return NetworkReachability::ViaLocalAreaNetwork;
        }
        const auto* network = QNetworkInformation::instance();
        // Only a definite disconnection counts as offline; local, site-wide and unknown
        // reachability pass as connected.
        if (network->reachability() == QNetworkInformation::Reachability::Disconnected) {
            return NetworkReachability::NotReachable;
        }
        return network->transportMedium() == QNetworkInformation::TransportMedium::Cellular
                   ? NetworkReachability::ViaCarrierData
                   : NetworkReachability::ViaLocalAreaNetwork;
    }

    bool OpenInBrowser(const std::string& url) override {
        // Web::OpenUrl tests the scheme before it calls this.
        return QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
    }

private:
    std::unique_ptr<QNetworkAccessManager> _network;
};

} // namespace

std::unique_ptr<WebTransport> MakeNetworkTransport() {
    return std::make_unique<NetworkTransport>();
}

} // namespace Qingya
