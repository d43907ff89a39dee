// Another add-in that the host loads first: it takes 1 KB of the static TLS surplus, as libraries
// with initial-exec thread-locals of their own do, leaving what any C library since 2.32 keeps
// beyond that (about 500 bytes).

namespace {
struct Block {
  char bytes[1024];
};
[[gnu::tls_model("initial-exec")]] thread_local Block t_block;
}  // namespace

extern "C" char* corebrix_filler_block() {
  return t_block.bytes;
}
