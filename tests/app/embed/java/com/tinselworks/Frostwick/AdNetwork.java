package com.tinselworks.Frostwick;

import java.util.concurrent.CountDownLatch;
import java.util.concurrent.LinkedBlockingQueue;
import java.util.concurrent.TimeUnit;

// A stand-in ad network: its rewarded video plays on a thread of its own, and the reward
// arrives from that thread, as real ad SDKs deliver it. The driver says when the stand-in
// video has been watched and waits for the grant, so the reward lands between the same two
// frames as the headless runner's.
public class AdNetwork {
    private final LinkedBlockingQueue<CountDownLatch> watched = new LinkedBlockingQueue<>();
    private final Thread thread;
    private volatile boolean showing;
    public volatile int grantStatus = -1;
    public volatile String grantThread = "";

    public AdNetwork() {
        thread = new Thread(this::run, "ad");
        thread.setDaemon(true);
        thread.start();
    }

    // AppActivity.ApplovinInterstitial: the video starts.
    public void showRewarded() { showing = true; }

    // The player watched it to the end; returns once the ad thread has granted the reward.
    public boolean finishVideo() throws InterruptedException {
        if (!showing) return false;
        showing = false;
        CountDownLatch granted = new CountDownLatch(1);
        watched.put(granted);
        return granted.await(30, TimeUnit.SECONDS);
    }

    private void run() {
        try {
            for (;;) {
                CountDownLatch granted = watched.take();
                grantStatus = GameLibrary.setSetting("AllowApplovin", true);
                grantThread = Thread.currentThread().getName();
                granted.countDown();
            }
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }

    public void stop() { thread.interrupt(); }
}
