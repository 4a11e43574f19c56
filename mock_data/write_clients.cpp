// Writes the sample list that the program embeds.
// usage: write_clients <file>
#include <iostream>

#include "base/files.h"
#include "json/write.h"
#include "mock_data/customer.h"

int main(int argc, char* argv[]) {
    using namespace ostrel;
    const Date day = std::chrono::year(2026) / 1 / 1; // fixed, so that every build is the same

    std::vector<made_up::Listing> clients;
    for (std::size_t index = 0; index < made_up::kUsualCount; ++index) {
        made_up::Listing& client = clients.emplace_back(made_up::customer(index, day).listing);
        client.valueLabel = client.currentCliStage = client.mariSts = "";
    }
    const Result<> written =
        argc == 2 ? replace_file(argv[1], json::write(clients)) : fail("no file was named");
    if (!written) {
        std::cerr << "write_clients: " << written.error() << '\n';
    }
    return written ? 0 : 1;
}
