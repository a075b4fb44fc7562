// The date claims of an office on the server: session-level advisory locks, which the server
// releases when the connection ends in any way (a killed terminal, a lost line). Each date
// has two locks: one for its score entry, one for its wager entry. An entry takes its lock
// shared, a settlement both exclusive.
#include <cstdint>
#include <vector>

#include "common/storage/postgresql/pg_engine.h"

namespace tb {
namespace {

// The date's six bytes, read as one number, give its two keys, so no two dates share one.
std::int64_t scores_key(std::string_view date) {
  std::int64_t number = 0;
  for (std::size_t i = 0; i < 6; ++i) number = number * 256 + (i < date.size() ? (unsigned char)date[i] : ' ');
  return number * 2;
}

bool server_lock(PgConnection& connection, std::int64_t key, bool exclusive) {
  const std::string sql = exclusive ? "SELECT pg_try_advisory_lock($1)" : "SELECT pg_try_advisory_lock_shared($1)";
  return connection.run(sql, {int8_param(key)}, "claiming a date").bytes(0, 0) == std::string_view("\1", 1);
}

void server_unlock(PgConnection& connection, std::int64_t key, bool exclusive) {
  connection.run(exclusive ? "SELECT pg_advisory_unlock($1)" : "SELECT pg_advisory_unlock_shared($1)",
                 {int8_param(key)}, "ending a date claim");
}

// The locks of one claim, released when it ends.
class ServerClaim : public DateHold {
 public:
  ServerClaim(PgEngine& engine, bool exclusive) : engine_(engine), exclusive_(exclusive) {}
  ServerClaim(const ServerClaim&) = delete;
  ServerClaim& operator=(const ServerClaim&) = delete;
  ~ServerClaim() override { release(); }

  // Takes the lock at `key`, here and on the server; false when another claim holds it.
  bool take(std::int64_t key) {
    PgEngine::LocalClaims& local = engine_.local_claims()[key];
    if (local.exclusive || (exclusive_ && local.shared > 0)) return false;
    if (!server_lock(engine_.connection(), key, exclusive_)) return false;
    if (exclusive_) local.exclusive = true;
    else ++local.shared;
    keys_.push_back(key);
    return true;
  }
  void release() {
    for (std::int64_t key : keys_) {
      PgEngine::LocalClaims& local = engine_.local_claims()[key];
      if (exclusive_) local.exclusive = false;
      else --local.shared;
      try {
        server_unlock(engine_.connection(), key, exclusive_);
      } catch (...) {
        // A connection that is gone has released every lock of its own.
      }
    }
    keys_.clear();
  }

 private:
  PgEngine& engine_;
  bool exclusive_;
  std::vector<std::int64_t> keys_;
};

// Who holds `key` against an exclusive lock: shared holders are entries, else a settlement.
DateWork holder(PgEngine& engine, std::int64_t key, DateWork entry) {
  if (engine.local_claims()[key].shared > 0) return entry;
  if (engine.local_claims()[key].exclusive) return DateWork::kSettlement;
  if (!server_lock(engine.connection(), key, false)) return DateWork::kSettlement;
  server_unlock(engine.connection(), key, false);
  return entry;
}

}  // namespace

DateClaimAnswer PgEngine::claim_date(DateWork work, std::string_view date) {
  const std::int64_t scores = scores_key(date), wagers = scores + 1;
  auto claim = std::make_unique<ServerClaim>(*this, work == DateWork::kSettlement);
  DateClaimAnswer answer;
  bool held = true;
  switch (work) {
    case DateWork::kScoreEntry:
      held = claim->take(scores);
      break;
    case DateWork::kWagerEntry:
      held = claim->take(wagers);
      break;
    case DateWork::kSettlement:
      if (!claim->take(scores)) {
        held = false;
        answer.in_the_way = holder(*this, scores, DateWork::kScoreEntry);
      } else if (!claim->take(wagers)) {
        held = false;
        answer.in_the_way = holder(*this, wagers, DateWork::kWagerEntry);
      }
      break;
  }
  // Nothing of a refused claim stays held: the claim lets go of the part it had. An entry
  // is refused only by a settlement.
  if (held) answer.hold = std::move(claim);
  return answer;
}

}  // namespace tb
