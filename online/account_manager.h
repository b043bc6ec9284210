// The account-security calls and the launch-URL code confirmation.
#pragma once

class CAccountManager {
public:
    static int Create();
    static void Destroy();
    static CAccountManager* GetInstance();

    // Acts on a launch URL stored by the shell.
    void HandleLaunchUrl();
};
