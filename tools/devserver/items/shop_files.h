// The dev server's file server of the in-game shop: the list sets and banner pictures under
// Data/Server/shop/ over HTTP, on a thread of its own that touches nothing of the game's.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// The file server's limits: the longest request head it reads (a GET needs no body: any body is refused),
// how long it waits for a request's bytes or a client's reading, how long an idle link is kept and how
// many requests one link may make.
constexpr size_t DEV_SHOP_MAX_HEAD = 4096;
constexpr int DEV_SHOP_READ_SECONDS = 2;
constexpr int DEV_SHOP_KEEP_ALIVE_SECONDS = 2;
constexpr int DEV_SHOP_KEEP_ALIVE_REQUESTS = 20;
// The links it holds at once (further ones wait in the system's backlog), and of those the links one
// address may hold (further ones of that address are closed as they come, so one stranger cannot take
// every link from the players).
constexpr int DEV_SHOP_LINKS = 40;
constexpr int DEV_SHOP_LINKS_PER_ADDRESS = 8;
// The text in a served banner list that stands for the address the files are served from.
constexpr const char* DEV_SHOP_SERVER_MARK = "{server}";

// Starts serving dataDir's Data/Server/shop/ on host:port (port 0: any free one); the port it listens on,
// 0 (logged) when it cannot listen.
uint16_t StartDevShopFiles(const std::string& dataDir, const std::string& host, uint16_t port);
// Stops serving and waits for the thread; nothing when it does not run.
void StopDevShopFiles();
// Links closed at once since the start because their address already held its share.
int DevShopLinksRefused();
