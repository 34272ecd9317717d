#pragma once

#include <gtest/gtest.h>

#include <sys/types.h>
#include <unistd.h>

// While it lives, file permissions hold for the test as for an ordinary user. Root may read and
// write anything, so where the tests run as root the process acts as the user nobody, who must
// be able to reach the files concerned through their folders.
class AsOrdinaryUser {
public:
    static constexpr uid_t Nobody = 65534;

    AsOrdinaryUser() : root_(geteuid() == 0) {
        if (root_) {
            EXPECT_EQ(seteuid(Nobody), 0) << "cannot become nobody";
        }
    }
    ~AsOrdinaryUser() {
        if (root_) {
            EXPECT_EQ(seteuid(0), 0);
        }
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

private:
    bool root_;
};
